// What every dialog of the room's properties does on opening: scale itself to the
// screen, put the icons on OK and Cancel and show its caption text.
#pragma once

#include "platform/cstring.h"

class CDialog;
class CFont;

void PrepareRoomDialog(CDialog* dialog, CFont& font, int captionText);
// The language text with ":" after it.
CString LabelText(int text);
