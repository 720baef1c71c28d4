// The program under a window manager (openbox) on an X server: the main window comes up
// maximised, with its title bar on the screen.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QScreen>
#include <QWidget>

#include "platform/testhooks.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

class UnderWindowManager : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The manager runs its start-up command once it manages the screen.
        const QString ready = m_dir.filePath("ready");
        m_wm.start("openbox", {"--startup", "touch " + ready});
        ASSERT_TRUE(m_wm.waitForStarted()) << "openbox is missing";
        ASSERT_TRUE(pv::test::PumpUntil([&] { return QFile::exists(ready); }, 10000))
            << m_wm.readAllStandardError().toStdString();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        m_wm.terminate();
        m_wm.waitForFinished();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_wm;
};

TEST_F(UnderWindowManager, XvfbMainWindowIsShownMaximised)
{
    pv::test::SetScripting(true);  // dialogs and boxes answered by the test on a real screen too
    Start();
    QWidget* window = frame->FrameWidget();
    const QRect area = window->screen()->availableGeometry();
    // The manager places it: framed, the whole frame on the screen, as wide as the screen.
    auto placed = [&] {
        QRect f = window->frameGeometry();
        return f != window->geometry() && area.contains(f) && f.width() == area.width() && f.height() == area.height();
    };
    EXPECT_TRUE(pv::test::PumpUntil(placed, 5000))
        << "frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_TRUE(window->isMaximized());
}

}  // namespace
