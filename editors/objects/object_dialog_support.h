// What the object selection and properties dialogs share: the preview child on its
// rectangle, the colour texts and the colour chooser, and the check of typed sizes
// and angle.
#pragma once

#include "editors/dialog_chrome.h"
#include "model/records.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CObjectGLWnd;
class CPlainColorEdit;
class CWnd;

// The preview's place: (5, 5, 305, 305) scaled to the screen.
RECT ObjectPreviewRect();
// A new preview child on rect, disabled so that the dialog gets the mouse over it,
// with its view rectangle and eye set. The caller owns it.
CObjectGLWnd* CreateObjectPreview(CWnd* dialog, const RECT& rect);

// "r,g,b": the colour of an object received or of a list entry chosen.
CString ColourListText(COLORREF c);
// "RGB(r,g,b)": a colour chosen with the chooser, or an object's in its properties.
CString ColourChosenText(COLORREF c);
// The colour chooser, starting from the object's own colour; on OK the object takes
// the colour and text its chosen form. FALSE when cancelled.
bool ChooseObjectColour(CWnd* parent, RoomObject& object, CString& text);

// Which of the values typed fail: a size not above 0, an angle outside [0, 359.99].
struct ObjectInputCheck {
    bool sizeFails[3] = {false, false, false};
    bool angleFails = false;
    bool Ok() const { return !sizeFails[0] && !sizeFails[1] && !sizeFails[2] && !angleFails; }
};
ObjectInputCheck CheckObjectInput(const Point3D& size, CWnd* angleEdit);
// Checks, turns the failing edits red and the others black (on white), and shows
// text 74 when anything fails. sizeEdits: x, y, z.
bool ValidateObjectInput(const Point3D& size, CPlainColorEdit* const sizeEdits[3], CPlainColorEdit& angleEdit);
