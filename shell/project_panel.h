// The form view's project panel: owns the rooms, the current room, the project name
// and the tab names, and carries the project-file operations. Its pages and their
// painting come with the panel's own work; here it fills its rectangle with its
// background colour.
#pragma once

#include "model/project.h"
#include "model/room.h"
#include "platform/wnd.h"

#include <vector>

class CProjectPanel : public CWnd {
public:
    CProjectPanel();
    // After the window exists: the view's rectangle (the panel reads its own client
    // rectangle), font height, a spare setting and its three colours (page, tabs, text).
    void Setup(int left, int top, int right, int bottom, int fontHeight, int spare, COLORREF page, COLORREF tabs,
               COLORREF text);
    void OnPaint() override;

    // Room tabs: ResetTabs forgets them and makes room 0 current.
    void ResetTabs();
    void AddRoomTab(const char* name);
    const std::vector<CString>& RoomTabs() const { return m_tabs; }
    // Redraws the panel after a change.
    void Refresh(int full);

    // Project file: 0 on success. Loading checks the file first and shows its own messages.
    int SaveProjectFile(const char* path);
    int LoadProjectFile(const char* path);

    std::vector<CRoom> rooms;
    int currentRoom = 0;
    CString projectName;
    CProject* project = nullptr;
    int ready = 0;

private:
    std::vector<CString> m_tabs;
    int m_fontHeight = 15;
    COLORREF m_pageColor = RGB(255, 255, 255);
    COLORREF m_tabColor = RGB(192, 192, 192);
    COLORREF m_textColor = 0;
};
