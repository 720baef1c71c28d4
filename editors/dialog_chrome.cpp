/*
 * Rescales an editor dialog, puts icons on its buttons and checks typed numbers against a common
 * bound.
 */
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

void SetButtonIcon(CWnd* dialog, int id, UINT icon)
{
    // The cast gives null for a missing control and for one that is not a button, and both are
    // skipped.
    if (auto* b = dynamic_cast<CButton*>(dialog->GetDlgItem(id))) b->SetIcon(LoadIconResource(icon));
}

void SetOkCancelIcons(CDialog* dialog)
{
    SetButtonIcon(dialog, IDOK, IDI_OK);
    SetButtonIcon(dialog, IDCANCEL, IDI_CANCEL);
}

bool WithinTypedLimit(double v)
{
    // The bound itself passes; NaN does not.
    return std::fabs(v) <= kTypedValueLimit;
}
