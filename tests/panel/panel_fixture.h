// A project panel set up as the view sets it up, on a 525 x 525 pixel window, over
// a temporary program folder with numbered language texts ("T<n>").
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "lib/KPWDLL.h"
#include "shell/project_panel.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_test_app.h"

// Gives each panel test a temporary program folder, a project, a parent window and a panel of
// fixed size, then helpers that load rooms and click tabs by position. SetUp connects the panel to
// the project before Setup lays it out, and Show must run before a test clicks, because the tab
// widths used for the clicks come from the tabs it builds.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        project.m_baseFolder = folder.Path();
        KPWidioma = folder.Path() + "\\Nucleo\\Nucleo";
        QDir(QString::fromUtf8((const char*)folder.Path())).mkpath("Calculos");
        parent.Create(nullptr, nullptr, WS_VISIBLE, RECT{0, 0, 600, 600}, nullptr, 0);
        panel.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 525, 525}, &parent, 130);
        panel.SetProject(&project);
        panel.Setup(0, 0, 525, 525, 15, 0, RGB(255, 255, 255), GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    }
    // The view's steps after a project was loaded: tabs, geometry, room 0.
    void Show(std::vector<CRoom> r, const char* name = "OBRA.PRO")
    {
        panel.Rooms() = std::move(r);
        panel.ResetTabs();
        for (CRoom& room : panel.Rooms()) {
            panel.AddRoomTab(room.m_name);
            room.ComputeFloorArea();
            room.FitCamera();
        }
        panel.SetProjectName(name);
        panel.SetCurrentRoom(0);
        panel.Refresh(1);
        // Comes last because the panel draws no page and starts no zoom band until it is ready.
        panel.SetReady(true);
    }
    QImage Picture() { return pv::test::BackingImage(&panel); }
    void ClickPageTab(int kind)
    {
        int x = panel.Layout().pageRightButtonRect.right + 1;
        const std::vector<int>& kinds = panel.PageKinds();
        // Adds the widths of the tabs before the wanted one. A kind that occurs twice, as with two
        // routes, hits its first tab.
        for (size_t i = 0; i < kinds.size() && kinds[i] != kind; ++i) x += panel.PageTabs().widths[i];
        pv::test::Click(&panel, CPoint(x + 5, panel.Layout().pageTabFrameRect.top + 5));
    }
    void ClickRoomTab(int index)
    {
        int x = panel.Layout().roomRightButtonRect.right + 1;
        // Counting starts at the first tab scrolled into view, so the index must not lie before
        // it.
        for (int i = panel.RoomTabs().first; i < index; ++i) x += panel.RoomTabs().widths[size_t(i)];
        pv::test::Click(&panel, CPoint(x + 3, 5));
    }

    pv::testing::ProgramFolderFixture folder;
    CProject project;
    CWnd parent;
    // Declared last and so destroyed first, while the parent window and the project it was given
    // by address still exist.
    CProjectPanel panel;
};
