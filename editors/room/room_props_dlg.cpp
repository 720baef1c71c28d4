/*
 * Copies the room's properties into members, lets them be edited and writes them back once all of
 * them pass. FirstRefusal judges the members, not the controls, so OnOK has to run
 * UpdateData(TRUE) before it. The caller sets m_room and m_otherNames before the dialog opens. A
 * single refusal stops the whole write, so the room never ends up with a mix of old and new
 * values.
 */
#include "editors/room/room_props_dlg.h"

#include <cstring>

#include "editors/room/dialog_setup.h"
#include "lib/KPWDLL.h"
#include "model/room.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "resources/control_ids.h"

namespace {

const struct {
    UINT id;
    int text;
} kLabels[] = {
    {IDC_ROOM_PROPS_NAME_LABEL, 15},         {IDC_ROOM_PROPS_DESCRIPTION_LABEL, 7},
    {IDC_ROOM_PROPS_POINT_TARGET_LABEL, 17}, {IDC_ROOM_PROPS_ROUTE_TARGET_LABEL, 18},
    {IDC_ROOM_PROPS_GRID_POINTS_LABEL, 272}, {IDC_ROOM_PROPS_ROUTE_POINTS_LABEL, 273},
    {IDC_ROOM_PROPS_FACTOR_LABEL, 256},
};

// An empty name counts as blank too, since the loop then finds nothing to object to.
bool IsBlank(const CString& name)
{
    for (const char* c = name; *c; ++c)
        if (*c != ' ') return false;
    return true;
}

}  // namespace

int IsValidFileName(const CString& name)
{
    if (IsBlank(name) || name == "." || name == "..") return 0;
    for (const char* c = name; *c; ++c) {
        // As a signed value a byte from 128 up is negative, so the test against 32 catches it
        // together with the control characters: 0xE9 becomes -23.
        const signed char b = static_cast<signed char>(*c);
        if (b < 32 || b == 126 || b == 127 || std::strchr("'*/?\\`^", b)) return 0;
    }
    return 1;
}

BOOL CRoomPropsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareRoomDialog(this, m_font, 28);
    for (const auto& label : kLabels) SetDlgItemText(label.id, KPWT(label.text));
    // Set apart from the table because the unit is added to the text.
    SetDlgItemText(IDC_ROOM_PROPS_TARGET_LABEL, KPWT(16) + "(lx) ");
    m_name = m_room->m_name;
    m_description = m_room->m_description;
    m_targetRoom = m_room->m_targetRoom;
    m_targetControlPoints = m_room->m_targetPoints;
    m_targetRoutes = m_room->m_targetRoutes;
    m_pointsRoom = m_room->m_gridPoints;
    m_pointsRoute = m_room->m_routePoints;
    m_factor = m_room->m_maintenance;
    UpdateData(FALSE);
    return TRUE;
}

CRoomPropsDlg::Refused CRoomPropsDlg::FirstRefusal() const
{
    // The other names are held in upper case, so a copy is raised to match: "Hall" is refused when
    // "HALL" is in the list. m_name keeps the case that was typed.
    CString upper = m_name;
    upper.MakeUpper();
    for (const CString& other : m_otherNames)
        if (other == upper) return {250, IDC_ROOM_PROPS_NAME};
    if (!IsValidFileName(m_name)) return {251, IDC_ROOM_PROPS_NAME};
    // The order decides which fault is reported when there are several, and a point count is
    // tested for being positive before its upper bound. A factor of 1 passes; 0 and 1.2 both give
    // text 31.
    const struct {
        bool valid;
        int text;
        UINT field;
    } checks[] = {
        {m_targetRoom > 0, 31, IDC_ROOM_PROPS_TARGET},
        {m_targetControlPoints > 0, 31, IDC_ROOM_PROPS_POINT_TARGET},
        {m_targetRoutes > 0, 31, IDC_ROOM_PROPS_ROUTE_TARGET},
        {m_pointsRoom > 0, 31, IDC_ROOM_PROPS_GRID_POINTS},
        {m_pointsRoom <= CRoom::kMaxGridPoints, 456, IDC_ROOM_PROPS_GRID_POINTS},
        {m_pointsRoute > 0, 31, IDC_ROOM_PROPS_ROUTE_POINTS},
        {m_pointsRoute <= CRoom::kMaxRoutePoints, 456, IDC_ROOM_PROPS_ROUTE_POINTS},
        {m_factor > 0 && m_factor <= 1, 31, IDC_ROOM_PROPS_FACTOR},
    };
    for (const auto& check : checks)
        if (!check.valid) return {check.text, check.field};
    // A text of 0 means nothing was refused, which is what OnOK and Refusal test for or pass on.
    return {};
}

void CRoomPropsDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (const Refused refused = FirstRefusal(); refused.text) {
        AfxMessageBox(KPWT(refused.text), MB_OK);
        // The refused value is marked as the data exchange marks a field it cannot read.
        if (auto* field = dynamic_cast<CEdit*>(GetDlgItem(refused.field))) {
            field->SetFocus();
            field->SetSel(0, -1);
        }
        return;
    }
    // Nothing above this point touches the room, so a refused or cancelled dialog leaves it as it
    // was.
    m_room->m_name = m_name;
    m_room->m_description = m_description;
    m_room->m_targetRoom = m_targetRoom;
    m_room->m_targetPoints = m_targetControlPoints;
    m_room->m_targetRoutes = m_targetRoutes;
    m_room->m_gridPoints = m_pointsRoom;
    m_room->m_routePoints = m_pointsRoute;
    m_room->m_maintenance = m_factor;
    EndDialog(IDOK);
}

void CRoomPropsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_ROOM_PROPS_NAME, m_name);
    DDX_Text(dx, IDC_ROOM_PROPS_DESCRIPTION, m_description);
    DDX_Text(dx, IDC_ROOM_PROPS_TARGET, m_targetRoom);
    DDX_Text(dx, IDC_ROOM_PROPS_POINT_TARGET, m_targetControlPoints);
    DDX_Text(dx, IDC_ROOM_PROPS_ROUTE_TARGET, m_targetRoutes);
    DDX_Text(dx, IDC_ROOM_PROPS_GRID_POINTS, m_pointsRoom);
    DDX_Text(dx, IDC_ROOM_PROPS_ROUTE_POINTS, m_pointsRoute);
    DDX_Text(dx, IDC_ROOM_PROPS_FACTOR, m_factor);
}
