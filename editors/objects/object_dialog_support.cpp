/*
 * Gives the object dialogs one shared way to place a preview, choose a colour and judge typed
 * input. Checking and reporting are separate: CheckObjectInput only fills in the result, while
 * ValidateObjectInput also colours the edits and shows the message.
 */
#include "editors/objects/object_dialog_support.h"

#include "editors/objects/object_gl_wnd.h"
#include "lib/KPWDLL.h"
#include "platform/filedialog.h"
#include "platform/button.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "resources/resource_ids.h"
#include "roomview/color_edit.h"

namespace {

void ShowState(CPlainColorEdit& edit, bool fails)
{
    edit.SetColors(fails ? RGB(255, 0, 0) : RGB(0, 0, 0), RGB(255, 255, 255));
}

}  // namespace

RECT ObjectPreviewRect()
{
    RECT r{5, 5, 305, 305};
    // The rectangle is scaled in place, so callers get screen-scaled coordinates and must not
    // scale them again.
    KPWRedimRectangulo(&r);
    return r;
}

CObjectGLWnd* CreateObjectPreview(CWnd* dialog, const RECT& rect)
{
    auto* preview = new CObjectGLWnd;
    preview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, dialog, IDC_OBJECT_PREVIEW);
    // The view rectangle supplies the aspect ratio when the scene is built, so it must match the
    // window's rectangle or the mesh looks stretched.
    preview->m_viewRect = rect;
    preview->UpdateEye();
    preview->EnableWindow(FALSE);
    return preview;
}

CString ColourListText(COLORREF c)
{
    CString s;
    s.Format("%d,%d,%d", GetRValue(c), GetGValue(c), GetBValue(c));
    return s;
}

CString ColourChosenText(COLORREF c)
{
    CString s;
    s.Format("RGB(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return s;
}

bool ChooseObjectColour(CWnd* parent, RoomObject& object, CString& text)
{
    // CC_RGBINIT is what makes the chooser start from the colour passed in; without it that colour
    // is ignored.
    CColorDialog chooser(object.colour, CC_RGBINIT | CC_FULLOPEN, parent);
    if (chooser.DoModal() != IDOK) return false;
    object.colour = chooser.GetColor();
    text = ColourChosenText(object.colour);
    return true;
}

ObjectInputCheck CheckObjectInput(const Point3D& size, CWnd* angleEdit)
{
    ObjectInputCheck check;
    // Written as a negated comparison so that a NaN fails too, along with 0 and negative sizes.
    check.sizeFails[0] = !(size.x > 0);
    check.sizeFails[1] = !(size.y > 0);
    check.sizeFails[2] = !(size.z > 0);
    // The upper limit comes before the lower one. The angle is read from the control itself,
    // whereas the sizes are values already exchanged.
    check.angleFails = IsEditValueInRange(angleEdit, 359.99, 0) != 1;
    return check;
}

bool ValidateObjectInput(const Point3D& size, CPlainColorEdit* const sizeEdits[3], CPlainColorEdit& angleEdit)
{
    ObjectInputCheck check = CheckObjectInput(size, &angleEdit);
    // All four edits are coloured before the message box opens, and passing ones are set back to
    // black, which removes the red of an earlier attempt.
    for (int i = 0; i < 3; i++) ShowState(*sizeEdits[i], check.sizeFails[i]);
    ShowState(angleEdit, check.angleFails);
    if (!check.Ok()) AfxMessageBox(KPWT(74), MB_OK);
    return check.Ok();
}
