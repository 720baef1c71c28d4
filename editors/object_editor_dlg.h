// The modal editor of one room's objects (dialog 278). It works on copies; the caller
// reads the edited list after IDOK.
#pragma once

#include <memory>
#include <vector>

#include "editors/object_editing.h"
#include "editors/object_editor_dialogs.h"
#include "editors/objects/default_sizes.h"
#include "editors/plan_editor_dlg.h"
#include "editors/tools/object_box_tool.h"
#include "editors/tools/object_move_tool.h"
#include "editors/tools/object_new_tool.h"
#include "editors/tools/object_paste_tool.h"
#include "editors/tools/object_select_tool.h"
#include "editors/tools/zoom_tool.h"
#include "platform/controls.h"
#include "roomview/color_edit.h"

// The objects editor's navigation: zoom tool 4, the larger plan, the menu only over the plot.
extern const NavigationConfig kObjectEditorNavigation;

enum ObjectTool {
    otSelect = 0,
    otBoxSelect = 1,
    otMove = 2,
    otZoom = 4,
    otGridStep = 5,
    otPaste = 7,
    otNewObject = 9,
    otPlaneHeights = 14
};

class CObjectEditorDlg : public CPlanEditorDlg {
public:
    explicit CObjectEditorDlg(CWnd* parent = nullptr);
    ~CObjectEditorDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL HandleDialogKey(UINT vk) override;
    void OnOK() override;

    void ChooseTool(int tool);
    void OnDeleteSelected();
    void OnCopySelected();
    void OnToolPaste();
    void OnUndo();
    void OnToolNewObject();
    void OnChooseTemplate();
    void OnProperties();
    void OnPutOnLowerPlane();
    void OnHangFromUpperPlane();
    void OnGridStepTool();
    void OnPlaneHeightsTool();
    void EndInputTool();
    void SyncToolRadio();
    void UpdateSidePanel();
    bool InputToolActive() const { return m_toolState == otGridStep || m_toolState == otPlaneHeights; }
    // Replaces the dialogs, for tests that answer them.
    void SetObjectDialogs(std::unique_ptr<ObjectEditorDialogs> d) { m_objectDialogs = std::move(d); }

    // Set by the caller: the working copy of the room's objects, read back after IDOK.
    std::vector<RoomObject> m_objects;

    ObjectEditing m_edit;
    int m_toolState = otSelect;
    int m_showLuminaires = 1;
    CPlainColorEdit m_helpEdit;
    CPlainColorEdit m_currentObjectEdit;
    CPlainColorEdit m_cursorEdit;
    CFont m_dlgFont;
    CToolTipCtrl m_toolTips;
    std::vector<HICON> m_toolIcons;
    // Default size per catalogue entry; the sizes typed for a type replace its entry.
    DefaultSizeTable m_defaultSizes;

protected:
    PlanTool* CurrentTool() override;
    int ToolState() const override { return m_toolState; }
    void DrawContents(CDC* dc, PlanPens& pens) override;
    bool HasEdits() const override;

private:
    void SetUpToolbar();
    void SetUpTexts();
    void ApplyInput();
    void Accept();
    void DrawRoom(CDC* dc, PlanPens& pens) const;
    void DrawLuminaires(CDC* dc, PlanPens& pens) const;

    ObjectDialogContext m_dialogContext;
    std::unique_ptr<ObjectEditorDialogs> m_objectDialogs;
    ObjectSelectTool m_selectTool;
    ObjectBoxTool m_boxTool;
    ObjectMoveTool m_moveTool;
    ZoomTool m_zoomTool;
    ObjectPasteTool m_pasteTool;
    ObjectNewTool m_newTool;
};
