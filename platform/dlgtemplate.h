// Dialog templates as C++ tables: sizes and positions in dialog units of the template font.
#pragma once

#include "platform/types.h"
#include "platform/wndconst.h"

#include <vector>

enum class CtlKind {
    PushButton,     // BS_ICON in the style for an icon button
    DefPushButton,  // the default button: Enter presses it
    CheckBox,       // automatic check box (BS_PUSHLIKE for a push-like one)
    RadioButton,    // automatic radio button; a group runs from one WS_GROUP to the next
    GroupBox,
    LText,          // static text, left aligned
    CText,          // static text, centred
    RText,          // static text, right aligned
    Icon,           // static icon: resource id in `image`
    Bitmap,         // static bitmap: resource id in `image`
    Frame,          // static frame, used for its rectangle
    Edit,           // ES_MULTILINE, ES_READONLY, ES_WANTRETURN, ES_AUTOHSCROLL ... in the style
    ComboBox,       // CBS_DROPDOWN or CBS_DROPDOWNLIST, CBS_SORT
    ListBox,        // LBS_NOTIFY, LBS_SORT, LBS_MULTIPLESEL, LBS_EXTENDEDSEL
    ListView,       // icon view
    Progress,
    Grid,           // the grid control; its saved settings in gridRows ... gridFixedCols
    Custom,         // a plain child window the program creates its own class on
};

struct DlgControl {
    CtlKind kind = CtlKind::LText;
    int id = IDC_STATIC;
    const char* text = "";
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = WS_TABSTOP;  // besides WS_CHILD and WS_VISIBLE, which every control has
    bool hidden = false;       // created without WS_VISIBLE
    bool disabled = false;     // created with WS_DISABLED
    UINT image = 0;
    int gridRows = 2, gridCols = 2, gridFixedRows = 1, gridFixedCols = 1;
};

struct DlgTemplate {
    UINT id = 0;
    int cx = 0, cy = 0;
    const char* caption = "";
    const char* fontName = "MS Sans Serif";
    int fontPoints = 8;
    bool hasCaption = true;   // false for a dialog without title bar
    bool closeBox = true;     // false: no close box
    UINT menu = 0;            // a menu bar on the dialog
    std::vector<DlgControl> controls = {};
};

namespace pv {

// The template of a dialog id, or null; the program registers its tables at start.
void RegisterDialogTemplate(const DlgTemplate* t);
const DlgTemplate* FindDialogTemplate(UINT id);

// Dialog units to pixels with the fixed base units of "MS Sans Serif" 8 at 96 dpi:
// 6 across per 4 units and 13 down per 8 units, each rounded half away from zero.
int DialogUnitsToPixelsX(int du);
int DialogUnitsToPixelsY(int du);

}  // namespace pv
