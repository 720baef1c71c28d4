// What the layout editor's small dialogs do first: scale themselves to the screen and
// show the icons of their OK and Cancel buttons.
#pragma once

#include "platform/dialog.h"

void ScaleToolDialog(CDialog* dialog, CFont& font);
void ShowOkCancelIcons(CDialog* dialog);
