// Dialogs built from templates: modal run, Enter and Escape routing, data exchange.
#pragma once

#include "platform/dlgtemplate.h"
#include "platform/gdi.h"
#include "platform/wnd.h"

#include <memory>
#include <vector>

class CDataExchange;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the dialog, runs OnInitDialog and the modal loop; the result of EndDialog,
    // or -1 when the template does not exist.
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    UINT TemplateId() const { return m_templateId; }
    bool IsModalRunning() const { return m_running; }
    // The id Enter sends: the template's default push button, else IDOK.
    UINT GetDefID() const { return m_defId; }
    void SetDefID(UINT id) { m_defId = id; }
    void GotoDlgCtrl(CWnd* ctl);
    void NextDlgCtrl();

    BOOL OnCmdMsg(UINT id, UINT code) override;
    BOOL HandleDialogKey(UINT vk) override;
    void OnClose() override;

protected:
    CWnd* m_pParentWnd;

private:
    void Build(const DlgTemplate& t);
    void Teardown();

    UINT m_templateId;
    UINT m_defId = IDOK;
    int m_result = 0;
    bool m_ended = false;
    bool m_running = false;
    CFont m_templateFont;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

namespace pv {

// Creates the template's controls on host (a dialog or form view) in template order,
// with the template font, tab order and radio groups; the host owns them.
void BuildTemplateControls(CWnd* host, const DlgTemplate& t, CFont* font,
                           std::vector<std::unique_ptr<CWnd>>& out);
// The template font: "MS Sans Serif" 8 at 96 dpi.
void CreateTemplateFont(const DlgTemplate& t, CFont& font);

}  // namespace pv
