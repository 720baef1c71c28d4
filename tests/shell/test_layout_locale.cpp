// The main window's layout as rendered offscreen, and files written under a
// decimal-comma locale.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include <clocale>
#include <fstream>
#include <sstream>

#include "lib/KPWDLL.h"
#include "platform/dlgtemplate.h"
#include "platform/file.h"
#include "platform/gdi.h"
#include "platform/toolbar.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

// A control's rectangle in the view's client coordinates.
CRect ClientRectOf(CWnd* view, CWnd* control)
{
    CRect r;
    control->GetWindowRect(&r);
    view->ScreenToClient(&r);
    return r;
}

// Where a form control of the template stands, in pixels.
CRect FormRect(int x, int y, int cx, int cy)
{
    int left = pv::DialogUnitsToPixelsX(x), top = pv::DialogUnitsToPixelsY(y);
    return CRect(left, top, left + pv::DialogUnitsToPixelsX(cx), top + pv::DialogUnitsToPixelsY(cy));
}

class Layout : public ProgramTest {};

TEST_F(Layout, MainWindowHasItsPartsWhereTheFormPutsThem)
{
    Start();
    auto* main = qobject_cast<QMainWindow*>(frame->Widget());
    ASSERT_NE(main, nullptr);

    // Menu bar with the five titles, toolbar of 23 buttons below it, the form below both.
    QMenuBar* bar = main->menuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().size(), 5);
    EXPECT_TRUE(bar->isVisible());
    int buttons = 0;
    for (int i = 0; i < frame->m_wndToolBar.GetCount(); ++i)
        if (frame->m_wndToolBar.GetItemID(i) != 0) ++buttons;
    EXPECT_EQ(buttons, 23);
    QWidget* tools = frame->m_wndToolBar.Widget();
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isVisible());
    QRect toolsRect(tools->mapTo(main, QPoint(0, 0)), tools->size());
    QRect viewRect(view->Widget()->mapTo(main, QPoint(0, 0)), view->Widget()->size());
    EXPECT_GE(toolsRect.top(), bar->geometry().bottom());
    EXPECT_GE(viewRect.top(), toolsRect.bottom());

    // The panel over the left part, the summary and the form bitmap at the right, where
    // the screen scaling moved them.
    RECT expectedPanel{0, 0, 525, 525};
    KPWRedimRectangulo(&expectedPanel);
    ASSERT_NE(view->GetDlgItem(IDC_PROJECT_PANEL), nullptr);
    EXPECT_EQ(ClientRectOf(view, view->GetDlgItem(IDC_PROJECT_PANEL)), CRect(expectedPanel));
    CRect summary = FormRect(356, 58, 170, 188);
    kpw::ScaleControlRect(&summary);
    EXPECT_EQ(ClientRectOf(view, view->GetDlgItem(IDC_SUMMARY)), summary);

    QImage shot = pv::test::GrabWindow(view);
    CBitmap header;
    ASSERT_TRUE(header.LoadBitmap(IDB_FORM_HEADER));
    const QImage& picture = header.Image();
    CRect place = FormRect(357, 0, 170, 56);
    kpw::ScaleControlRect(&place);
    for (QPoint p : {QPoint(5, 5), QPoint(40, 45), QPoint(120, 30), QPoint(240, 80)}) {
        QColor want = picture.pixelColor(p), got = shot.pixelColor(place.left + p.x(), place.top + p.y());
        EXPECT_LE(std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) +
                      std::abs(want.blue() - got.blue()),
                  12)
            << p.x() << ", " << p.y();
    }
    // The panel paints white; the summary writes navy text on white.
    EXPECT_EQ(shot.pixelColor(expectedPanel.right / 2, expectedPanel.bottom / 2), QColor(Qt::white));
    int navy = 0;
    for (int y = summary.top; y < summary.bottom; ++y)
        for (int x = summary.left; x < summary.right; ++x) {
            QColor c = shot.pixelColor(x, y);
            if (c.blue() > 100 && c.red() < 60 && c.green() < 60) ++navy;
        }
    EXPECT_GT(navy, 20);
}

class DecimalComma : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (!std::setlocale(LC_ALL, "es_ES.UTF-8")) GTEST_SKIP() << "no es_ES.UTF-8 locale";
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        std::setlocale(LC_ALL, "C");
    }
};

std::string Bytes(const CString& path)
{
    std::ifstream in(std::string(path), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(DecimalComma, PreferencesAndProjectRoundTripUnchanged)
{
    pv::testing::StartAnswers a;
    a.properties = [](CDialog& d) {
        pv::testing::TypeProperties(d, "Nave 2,5", "Altura 3.25 m", "Luis");
        pv::test::PressButton(&d, IDOK);
    };
    Start(a);
    // As opening prepares a room, so that the second save can be compared byte for byte.
    view->m_panel.Rooms()[0].ComputeFloorArea();
    view->m_panel.Rooms()[0].FitCamera();
    view->m_reportOptions[4] = 0;
    CString path = folder.Path() + "/coma.pro";
    pv::test::QueueFileDialogReply(path);
    Command(ID_FILE_SAVE_AS);
    std::string project = Bytes(path);
    std::string preferences = folder.Read("Preferencias.dat");
    ASSERT_FALSE(project.empty());
    CString upper(path);
    upper.MakeUpper();
    EXPECT_EQ(preferences, "00\r\n" + upper.str() + "\r\n\r\n\r\n\r\n1111011111100");
    app.reset();

    pv::testing::StartAnswers reopen;
    reopen.openProject = true;
    reopen.openPath = path;
    Start(reopen);
    EXPECT_EQ(view->m_reportOptions[4], 0);
    EXPECT_STREQ(view->m_project.m_name, "Nave 2,5");
    view->m_modified = 1;
    Command(ID_FILE_SAVE);
    EXPECT_EQ(Bytes(path), project);
    EXPECT_EQ(folder.Read("Preferencias.dat"), preferences);

    // Typed numbers read with a point whatever the locale.
    view->m_summary.SetWindowText("2.5");
    EXPECT_EQ(IsEditValueInRange(&view->m_summary, 2.6, 2.4), 1);
}

}  // namespace
