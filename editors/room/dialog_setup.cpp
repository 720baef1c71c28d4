/*
 * Runs the shared opening steps on the caller's dialog and font, and builds labels from numbered
 * language texts.
 */
#include "editors/room/dialog_setup.h"

#include "editors/dialog_chrome.h"
#include "lib/KPWDLL.h"
#include "platform/dialog.h"

void PrepareRoomDialog(CDialog* dialog, CFont& font, int captionText)
{
    ScaleEditorDialog(dialog, font);
    SetOkCancelIcons(dialog);
    dialog->SetWindowText(KPWT(captionText));
}

CString LabelText(int text) { return KPWT(text) + ":"; }
