#include "editors/dialog_chrome.h"

#include <cmath>

#include "lib/KPWDLL.h"
#include "platform/controls.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/resource_ids.h"

void ScaleEditorDialog(CDialog* dialog, CFont& font)
{
    CClientDC dc(dialog);
    KPWRegeneraDialogo(&dc, dialog, &font, 1);
}

void SetOkCancelIcons(CDialog* dialog)
{
    if (auto* ok = dynamic_cast<CButton*>(dialog->GetDlgItem(IDOK))) ok->SetIcon(LoadIconResource(IDI_OK));
    if (auto* cancel = dynamic_cast<CButton*>(dialog->GetDlgItem(IDCANCEL)))
        cancel->SetIcon(LoadIconResource(IDI_CANCEL));
}

bool WithinTypedLimit(double v)
{
    return std::fabs(v) <= kTypedValueLimit;
}
