// Dialog 259: chooses the type of the objects the editor places, an entry of the
// object catalogue or a 3DS file of the user's, with its size, angle and (for the
// first two entries) colour, over a preview that a drag turns.
#pragma once

#include "editors/objects/default_sizes.h"
#include "editors/objects/object_preview_dlg.h"
#include "platform/controls.h"
#include "resources/resource_ids.h"

class CObjectSelectDlg : public CObjectPreviewDlg {
public:
    explicit CObjectSelectDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    void OnSelChangeList();
    void OnChooseColor() { ChooseColour(); }
    void OnRefreshPreview();
    void OnImport3ds();

    // Set by the caller besides the object (catalogue index -2 without a type), the
    // object folder and the name list: the editor's default sizes, read by catalogue
    // index (an index beyond them gives 1, 1, 1).
    const DefaultSizeTable* m_defaultSizeTable = nullptr;
    CListBox m_list;

private:
    bool DragZooms() const override { return m_object.catalogueIndex != -2; }
    void SetTexts();
    void FillList();
    void TakeDefaultSizes(int index);
};
