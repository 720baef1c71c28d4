#include "editors/room/dialog_setup.h"

#include "lib/KPWDLL.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/resource_ids.h"

void PrepareRoomDialog(CDialog* dialog, CFont& font, int captionText)
{
    {
        CClientDC dc(dialog);
        KPWRegeneraDialogo(&dc, dialog, &font, 1);
    }
    static_cast<CButton*>(dialog->GetDlgItem(IDOK))->SetIcon(LoadIconResource(IDI_OK));
    static_cast<CButton*>(dialog->GetDlgItem(IDCANCEL))->SetIcon(LoadIconResource(IDI_CANCEL));
    dialog->SetWindowText(KPWT(captionText));
}

CString LabelText(int text) { return KPWT(text) + ":"; }
