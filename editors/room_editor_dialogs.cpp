/*
 * Asks the room editor's questions with modal dialogs and message boxes. The dialogs for heights,
 * door size and panels start with the caller's values and hand them back only after OK, so a
 * cancelled question changes nothing. FillName prepares the text that AskYesNoAbout shows.
 */
#include "editors/room_editor_dialogs.h"

#include "editors/room/door_props_dlg.h"
#include "editors/room/panel_props_dlg.h"
#include "editors/room/work_plane_dlg.h"
#include "lib/KPWDLL.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"

// Goes through the text once and does not scan the inserted name again, so a % in the name is
// kept. "%s is 100%% done" with the name Hall gives "Hall is 100% done"; a second %s would stay as
// it is.
CString FillName(const CString& text, const CString& name)
{
    CString out;
    bool filled = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i], next = i + 1 < text.GetLength() ? text[i + 1] : '\0';
        if (c == '%' && next == '%') {
            out += '%';
            ++i;
        } else if (c == '%' && next == 's' && !filled) {
            out += name;
            filled = true;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool RoomEditorDialogs::AskHeights(double& workPlane, double& height)
{
    CWorkPlaneHeightDlg d;
    d.m_workPlane = workPlane;
    d.m_height = height;
    if (d.DoModal() != IDOK) return false;
    workPlane = d.m_workPlane;
    height = d.m_height;
    return true;
}

bool RoomEditorDialogs::AskDoorSize(double& width, double& height)
{
    CDoorPropsDlg d;
    d.m_width = width;
    d.m_height = height;
    if (d.DoModal() != IDOK) return false;
    // A door of no width or height cannot be drawn or turned into the room.
    if (!(d.m_width > 0 && d.m_height > 0)) {
        // The negated test above brings a NaN here too, and the caller's values are kept.
        Tell(74);
        return false;
    }
    width = d.m_width;
    height = d.m_height;
    return true;
}

bool RoomEditorDialogs::AskPanel(PanelRequest& r)
{
    CWallPropsDlg d;
    d.m_singlePanel = -1;
    d.m_maxHeight = r.maxHeight;
    d.m_panelHeight = r.height;
    d.m_color = r.colour;
    if (d.DoModal() != IDOK) return false;
    r.height = d.m_panelHeight;
    r.colour = d.m_color;
    return true;
}

bool RoomEditorDialogs::AskFollowArc()
{
    // An empty listChoice gives false without being called.
    return listChoice && listChoice() == 1;
}

bool RoomEditorDialogs::AskOutlineFile(bool open, CString& path)
{
    // Only writing has a default extension, which is added to a name typed without one.
    CFileDialog d(open ? TRUE : FALSE, open ? nullptr : "tk3", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  KPWT(70), m_owner);
    if (d.DoModal() != IDOK) return false;
    path = d.GetPathName();
    return true;
}

bool RoomEditorDialogs::AskYesNoAbout(int text, const CString& name)
{
    return AfxMessageBox(FillName(KPWT(text), name), MB_YESNO) == IDYES;
}
