/*
 * Scales a dialog through KPWRegeneraDialogo, using its client device context and the caller's
 * font, and puts icons on whichever of the OK and Cancel buttons it has.
 */
#include "editors/luminaires/tool_dialog_chrome.h"

#include "lib/KPWDLL.h"
#include "platform/button.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/resource_ids.h"

void ScaleToolDialog(CDialog* dialog, CFont& font)
{
    CClientDC dc(dialog);
    KPWRegeneraDialogo(&dc, dialog, &font, 1);
}

void ShowOkCancelIcons(CDialog* dialog)
{
    for (auto [id, icon] : {std::pair{int(IDOK), IDI_OK}, {int(IDCANCEL), IDI_CANCEL}})
        if (auto* b = dynamic_cast<CButton*>(dialog->GetDlgItem(id))) b->SetIcon(LoadIconResource(icon));
}
