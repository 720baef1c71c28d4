// The view's room commands and the check that a room's stored calculation is current.
#include "lib/KPWDLL.h"
#include "platform/file.h"
#include "platform/msgbox.h"
#include "shell/currency_check.h"
#include "shell/view.h"

void CPalvendoVXView::RegisterRoomCommands()
{
    const std::pair<UINT, void (CPalvendoVXView::*)()> commands[] = {
        {32773, &CPalvendoVXView::OnNewRoom},
        {32784, &CPalvendoVXView::OnNewRoom},
        {32776, &CPalvendoVXView::OnEditRoom},
        {32787, &CPalvendoVXView::OnEditRoom},
        {32796, &CPalvendoVXView::OnDeleteRoom},
        {32799, &CPalvendoVXView::OnDeleteRoom},
        {32775, &CPalvendoVXView::OnRoomProperties},
        {32786, &CPalvendoVXView::OnRoomProperties},
        {32817, &CPalvendoVXView::OnRoomColours},
        {32785, &CPalvendoVXView::OnRoomColours},
        {32824, &CPalvendoVXView::OnWorkPlaneHeight},
        {32825, &CPalvendoVXView::OnWorkPlaneHeight},
        {32801, &CPalvendoVXView::OnAddLuminaireModels},
        {32802, &CPalvendoVXView::OnAddLuminaireModels},
        {32816, &CPalvendoVXView::OnLuminaireList},
        {32821, &CPalvendoVXView::OnLuminaireList},
        {32777, &CPalvendoVXView::OnDistributeLuminaires},
        {32788, &CPalvendoVXView::OnDistributeLuminaires},
        {32783, &CPalvendoVXView::OnRoomObjects},
        {32789, &CPalvendoVXView::OnRoomObjects},
        {32804, &CPalvendoVXView::OnRoutesAndControlPoints},
        {32822, &CPalvendoVXView::OnRoutesAndControlPoints},
        {32781, &CPalvendoVXView::OnCalculateRooms},
        {32793, &CPalvendoVXView::OnCalculateRooms},
        {32782, &CPalvendoVXView::OnInverseCalculation},
        {32794, &CPalvendoVXView::OnInverseCalculation},
        {32811, &CPalvendoVXView::OnRecoverRoom},
        {32823, &CPalvendoVXView::OnRecoverRoom},
    };
    for (const auto& [id, handler] : commands) OnCommandId(id, [this, handler = handler] { (this->*handler)(); });
}

// The room editors and property dialogs, the luminaire catalogue and list and the
// two calculations come with later parts of the program: their commands say so.
void CPalvendoVXView::OnNewRoom()
{
    NotAvailable();
}

void CPalvendoVXView::OnEditRoom()
{
    NotAvailable();
    Invalidate(FALSE);
}

void CPalvendoVXView::OnRoomProperties()
{
    NotAvailable();
}

void CPalvendoVXView::OnRoomColours()
{
    NotAvailable();
}

void CPalvendoVXView::OnWorkPlaneHeight()
{
    NotAvailable();
}

void CPalvendoVXView::OnAddLuminaireModels()
{
    NotAvailable();
}

void CPalvendoVXView::OnRoomObjects()
{
    NotAvailable();
    Invalidate(FALSE);
}

void CPalvendoVXView::OnRoutesAndControlPoints()
{
    NotAvailable();
}

void CPalvendoVXView::OnLuminaireList()
{
    const CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    if (room.m_models.empty()) {
        AfxMessageBox(KPWT(236));
        return;
    }
    NotAvailable();
}

void CPalvendoVXView::OnDistributeLuminaires()
{
    const CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    if (!room.m_models.empty()) NotAvailable();
    Invalidate(FALSE);
}

void CPalvendoVXView::OnCalculateRooms()
{
    if (m_panel.ProjectName().IsEmpty()) AfxMessageBox(KPWT(229));
    else NotAvailable();
    Invalidate(FALSE);
    UpdateWindow();
}

void CPalvendoVXView::OnInverseCalculation()
{
    if (m_panel.ProjectName().IsEmpty()) {
        AfxMessageBox(KPWT(229));
        return;
    }
    NotAvailable();
}

void CPalvendoVXView::OnDeleteRoom()
{
    if (m_panel.Rooms().size() < 2) {
        AfxMessageBox(KPWT(228));
        return;
    }
    if (AfxMessageBox(KPWT(411), MB_YESNO) != IDYES) return;
    m_modified = 1;
    size_t current = size_t(m_panel.CurrentRoomIndex());
    if (current >= m_panel.Rooms().size()) return;
    m_panel.Rooms().erase(m_panel.Rooms().begin() + long(current));
    RebuildRoomTabs();
    m_panel.Refresh(0);
}

void CPalvendoVXView::CheckCalculationCurrent()
{
    if (m_panel.CurrentRoomIndex() < 0 || m_panel.CurrentRoomIndex() >= int(m_panel.Rooms().size())) return;
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    if (room.m_results != 1) return;
    if (RoomMatchesFile(room, m_panel.Results().m_folder + "\\pro.dat") == 1) return;
    room.m_results = 0;
    m_panel.RebuildPages();
    AfxMessageBox(KPWT(232) + "\n" + KPWT(233));
}

void CPalvendoVXView::OnRecoverRoom()
{
    if (AfxMessageBox(KPWT(234), MB_YESNO) != IDYES) return;
    CString path = m_panel.Results().m_folder + "\\pro.dat";
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    // A stored room that cannot be read whole leaves the room as it is.
    if (!pv::FileExists(path) || room.ReadRecord(path) != 0) {
        AfxMessageBox(KPWT(383));
        return;
    }
    // The record holds no footprints: the plan needs them back.
    for (RoomObject& object : room.m_objects) object.LoadFootprint(m_project.m_baseFolder + "\\obj");
    room.ComputeFloorArea();
    room.FitCamera();
    room.m_results = 1;
    m_panel.Refresh(1);
    m_modified = 1;
}
