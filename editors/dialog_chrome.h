// What every editor dialog does first: scale itself to the screen and show the icon
// buttons; and the bound on any number typed into an editor.
#pragma once

#include "platform/dialog.h"

// KPWRegeneraDialogo in mode 1 with the dialog's own font.
void ScaleEditorDialog(CDialog* dialog, CFont& font);
// Shows the icon resource on the dialog's button, when the dialog has that button.
void SetButtonIcon(CWnd* dialog, int id, UINT icon);
// Icons 179 on OK and 176 on Cancel.
void SetOkCancelIcons(CDialog* dialog);

// Plan values beyond this many metres (or per cent) are refused wherever they are typed.
constexpr double kTypedValueLimit = 1e6;
bool WithinTypedLimit(double v);
