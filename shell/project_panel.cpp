#include "shell/project_panel.h"

#include "lib/KPWDLL.h"
#include "model/project_file.h"
#include "platform/msgbox.h"
#include "platform/wnddc.h"

namespace {

void ShowFileMessage(const ProjectFileMessage& m)
{
    if (m.text != 0) AfxMessageBox(m.before + KPWT(m.text) + m.after);
}

}  // namespace

CProjectPanel::CProjectPanel() : rooms(1) {}

void CProjectPanel::Setup(int left, int top, int right, int bottom, int fontHeight, int spare, COLORREF page,
                          COLORREF tabs, COLORREF text)
{
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
    (void)spare;
    m_fontHeight = fontHeight;
    m_pageColor = page;
    m_tabColor = tabs;
    m_textColor = text;
    Invalidate(TRUE);
}

void CProjectPanel::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush page(m_pageColor);
    dc.FillRect(&client, &page);
}

void CProjectPanel::ResetTabs()
{
    m_tabs.clear();
    currentRoom = 0;
}

void CProjectPanel::AddRoomTab(const char* name)
{
    m_tabs.emplace_back(name);
}

void CProjectPanel::Refresh(int full)
{
    Invalidate(full ? TRUE : FALSE);
}

int CProjectPanel::SaveProjectFile(const char* path)
{
    return ::SaveProjectFile(path, *project, rooms) == 0 ? 0 : 1;
}

int CProjectPanel::LoadProjectFile(const char* path)
{
    ProjectFileMessage message;
    auto layerDialog = [this](CZKR& engine) {
        engine.m_language = project->m_language;
        engine.Propiedades();
    };
    int result = ::LoadProjectFile(path, *project, rooms, message, layerDialog);
    ShowFileMessage(message);
    return result == 0 ? 0 : 1;
}
