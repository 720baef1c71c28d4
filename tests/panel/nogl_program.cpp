// The program on an X server without OpenGL, and with no EGL driver for the offscreen
// picture either: it runs on, its 3D page stays empty.
#include <QWidget>

#include "platform/testhooks.h"
#include "resources/command_ids.h"
#include "resources/resource_ids.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

TEST_F(ProgramTest, WithoutOpenGLTheProgramRunsOnWithAnEmpty3DPage)
{
    pv::test::SetScripting(true);  // dialogs and boxes answered by the test on a real screen too
    Start();
    CProjectPanel& panel = view->m_panel;
    const PanelLayout& l = panel.Layout();
    const std::vector<int>& widths = panel.PageTabs().widths;
    // The 3D tab, as the user clicks it; the window is shown and drawn on the screen.
    int x = l.pageRightButtonRect.right + 1 + widths[0] + widths[1] + 5;
    pv::test::Click(&panel, CPoint(x, l.pageTabFrameRect.top + 5));
    ASSERT_EQ(panel.PageTabs().current, 2);
    ASSERT_TRUE(pv::test::PumpUntil([&] { return panel.RoomWindow().IsWindowVisible(); }));
    pv::test::PumpUntil([] { return false; }, 500);
    QImage page = pv::test::GrabWindow(&panel.RoomWindow());
    page.save("nogl_3d_page.png");
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.pixel(page.width() / 2, page.height() / 2), page.pixel(1, 1)) << "nothing drawn on the page";
    // Everything else works: the properties dialog and the plan.
    bool properties = false;
    pv::test::OnNextDialog(IDD_PROJECT_PROPERTIES, [&](CDialog&) { properties = true; });
    Command(ID_PROJECT_PROPERTIES);
    EXPECT_TRUE(properties);
    int plan = l.pageRightButtonRect.right + 1 + widths[0] + 5;
    pv::test::Click(&panel, CPoint(plan, l.pageTabFrameRect.top + 5));
    pv::test::ProcessEvents();
    EXPECT_EQ(panel.PageTabs().current, 1);
    EXPECT_FALSE(panel.RoomWindow().IsWindowVisible());
    EXPECT_TRUE(Close());
}

}  // namespace
