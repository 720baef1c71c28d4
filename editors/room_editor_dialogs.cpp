// Until the height, door and panel property dialogs stand, these questions are asked
// one value at a time with the value input dialog.
#include "editors/room_editor_dialogs.h"

#include "lib/KPWDLL.h"
#include "platform/msgbox.h"

namespace {

bool Ask(EditorDialogs& d, int label, int caption, double low, double high, double& value)
{
    ValueRequest r{KPWT(label), "m.", KPWT(caption), low, high, high > low ? 1 : 0, value};
    if (!d.AskValue(r)) return false;
    value = r.value;
    return true;
}

// A text meant to hold one %s; any other conversion in it is shown as it stands.
CString FillName(const CString& text, const CString& name)
{
    CString out;
    bool filled = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        if (c == '%' && i + 1 < text.GetLength() && text[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (c == '%' && i + 1 < text.GetLength() && text[i + 1] == 's' && !filled) {
            out += name;
            filled = true;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool RoomEditorDialogs::AskHeights(double& workPlane, double& height)
{
    double h = height, w = workPlane;
    if (!Ask(*this, 19, 63, 0, 0, h) || !Ask(*this, 21, 63, 0, 0, w)) return false;
    if (!(w >= 0 && w < h)) {
        Tell(74);
        return false;
    }
    height = h;
    workPlane = w;
    return true;
}

bool RoomEditorDialogs::AskDoorSize(double& width, double& height)
{
    double w = width, h = height;
    if (!Ask(*this, 364, 363, 0, 0, w) || !Ask(*this, 213, 363, 0, 0, h)) return false;
    if (!(w > 0 && h > 0)) {
        Tell(74);
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool RoomEditorDialogs::AskPanel(PanelRequest& r)
{
    double h = r.height;
    if (!Ask(*this, 213, 384, 0, r.maxHeight, h)) return false;
    if (!(h > 0 && h <= r.maxHeight)) {
        Tell(241);
        return false;
    }
    r.height = h;
    return true;
}

bool RoomEditorDialogs::AskFollowArc()
{
    return listChoice && listChoice() == 1;
}

bool RoomEditorDialogs::AskYesNoAbout(int text, const CString& name)
{
    return AfxMessageBox(FillName(KPWT(text), name), MB_YESNO) == IDYES;
}
