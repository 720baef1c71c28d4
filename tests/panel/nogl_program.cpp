// The program on an X server without OpenGL, and with no EGL driver for the offscreen
// picture either: it runs on, its 3D page stays empty.
#include <QWidget>

#include "platform/testhooks.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

TEST_F(ProgramTest, WithoutOpenGLTheProgramRunsOnWithAnEmpty3DPage)
{
    pv::test::SetScripting(true);  // dialogs and boxes answered by the test on a real screen too
    Start();
    CProjectPanel& panel = view->m_panel;
    // The 3D tab, as the user clicks it; the window is shown and drawn on the screen.
    int x = panel.pageRightButtonRect.right + 1 + panel.pageTabWidths[0] + panel.pageTabWidths[1] + 5;
    pv::test::Click(&panel, CPoint(x, panel.pageTabFrameRect.top + 5));
    ASSERT_EQ(panel.currentPage, 2);
    ASSERT_TRUE(pv::test::PumpUntil([&] { return panel.glWindow.IsWindowVisible(); }));
    pv::test::PumpUntil([] { return false; }, 500);
    QImage page = pv::test::GrabWindow(&panel.glWindow);
    page.save("nogl_3d_page.png");
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.pixel(page.width() / 2, page.height() / 2), page.pixel(1, 1)) << "nothing drawn on the page";
    // Everything else works: the properties dialog and the plan.
    bool properties = false;
    pv::test::OnNextDialog(133, [&](CDialog&) { properties = true; });
    Command(32806);
    EXPECT_TRUE(properties);
    int plan = panel.pageRightButtonRect.right + 1 + panel.pageTabWidths[0] + 5;
    pv::test::Click(&panel, CPoint(plan, panel.pageTabFrameRect.top + 5));
    pv::test::ProcessEvents();
    EXPECT_EQ(panel.currentPage, 1);
    EXPECT_FALSE(panel.glWindow.IsWindowVisible());
    EXPECT_TRUE(Close());
}

}  // namespace
