// The program on an X server with the example project: the 3D page on its real GL surface.
#include <QFile>
#include <QWidget>

#include "platform/glwidget.h"
#include "platform/testhooks.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

TEST_F(ProgramTest, XvfbExampleProjectIn3D)
{
    pv::test::SetScripting(true);  // dialogs and boxes answered by the test on a real screen too
    ASSERT_TRUE(QFile::link(PV_PROGRAM_DIR "/obj", QString::fromUtf8((const char*)folder.File("obj"))));
    pv::testing::StartAnswers answers;
    answers.openProject = true;
    answers.openPath = PV_PROGRAM_DIR "/Ejemplos/Ejemplo.pro";
    Start(answers);
    CProjectPanel& panel = view->m_panel;
    ASSERT_EQ(panel.Rooms().size(), 3u);
    // The 3D tab, as the user clicks it.
    int x = panel.Layout().pageRightButtonRect.right + 1 + panel.PageTabs().widths[0] + panel.PageTabs().widths[1] + 5;
    pv::test::Click(&panel, CPoint(x, panel.Layout().pageTabFrameRect.top + 5));
    ASSERT_EQ(panel.PageTabs().current, 2);
    pv::test::ProcessEvents();
    auto* surface = panel.RoomWindow().Widget()->findChild<pv::GLWidget*>();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(pv::test::PumpUntil([&] { return surface->isVisible() && surface->isValid(); }, 10000));
    QImage picture = surface->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    frame->Widget()->grab().save("xvfb_sample_window.png");
    picture.save("xvfb_sample_3d.png");
    // The room's floor (150, 135, 115) in front of the far corner, its south wall (232, 226, 205).
    const int w = picture.width(), h = picture.height();
    EXPECT_EQ(picture.pixel(w * 40 / 100, h * 56 / 100) & 0xFFFFFF, 0x968773u);
    EXPECT_EQ(picture.pixel(w * 20 / 100, h * 48 / 100) & 0xFFFFFF, 0xE8E2CDu);
}

}  // namespace
