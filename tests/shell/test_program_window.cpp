// The main window as the user sees it: the menu bar, the plan after a display switch,
// where dialogs open, and Qt's and the platform's own texts in the program's language.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "platform/file.h"
#include "platform/gdi.h"
#include "platform/msgbox.h"
#include "platform/wnddc.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;
using pv::testing::StartAnswers;

// Drives the running program through menu commands and clicks, then checks what is on screen: menu
// titles, the pixels of the plan, dialog positions and button texts. Start must come first in each
// test, as the helpers here reach through the frame and the view it sets up. Images are compared
// after ProcessEvents, so that pending paints are done.
class ProgramWindow : public ProgramTest {
public:
    // The titles the menu bar shows.
    std::vector<CString> MenuBarTitles() const
    {
        std::vector<CString> titles;
        auto* bar = frame->FrameWidget()->findChild<QMenuBar*>();
        // Without a menu bar the list stays empty, and the caller's check of the count fails
        // instead of a null pointer being used.
        if (!bar) return titles;
        for (QAction* a : bar->actions()) titles.push_back(CString::FromUnicode(a->text()));
        return titles;
    }
    // The plan page, as the user clicks its tab.
    void ShowPlanPage()
    {
        CProjectPanel& panel = view->m_panel;
        // One pixel past the right-hand page button the tabs begin; adding the first tab's width
        // and 5 more lands inside the second tab. With a button edge at 40 and a first tab 60
        // wide, x is 106.
        int x = panel.Layout().pageRightButtonRect.right + 1 + panel.PageTabs().widths[0] + 5;
        pv::test::Click(&panel, CPoint(x, panel.Layout().pageTabFrameRect.top + 5));
        pv::test::ProcessEvents();
    }
};

TEST_F(ProgramWindow, MenuBarShowsTheStoredLanguageFromTheStart)
{
    struct Case {
        const char* stored;
        const char* prefix;
    } cases[] = {{"01", "E"}, {"00", "T"}};
    for (const Case& c : cases) {
        folder.Write("First.dat", "1");
        // The first line holds the language, and it must be on disk before Start, which the titles
        // are expected to follow.
        folder.Write("Preferencias.dat", std::string(c.stored) + "\r\n-\r\n-\r\n-\r\n-\r\n0000000000000");
        Start();
        std::vector<CString> titles = MenuBarTitles();
        ASSERT_EQ(titles.size(), 5u) << c.stored;
        // The titles run from number 330 to 334, so with "01" stored the first is E330 and the
        // last E334.
        for (int i = 0; i < 5; ++i)
            EXPECT_STREQ(titles[size_t(i)], CString(c.prefix) + std::to_string(330 + i).c_str()) << c.stored;
        // Ends this run of the program, so that the next pass starts a new one with the other
        // stored language.
        app.reset();
    }
}

TEST_F(ProgramWindow, DisplaySwitchesRedrawThePlanAtOnce)
{
    Start();
    ShowPlanPage();
    CProjectPanel& panel = view->m_panel;
    // On another page the images below would not show the plan, and the comparisons would mean
    // nothing.
    ASSERT_EQ(panel.PageTabs().current, 1);
    QImage with = pv::test::BackingImage(&panel);
    Command(32839);
    pv::test::ProcessEvents();
    QImage without = pv::test::BackingImage(&panel);
    EXPECT_NE(without, with) << "the wall numbers are still drawn";
    Command(32839);
    pv::test::ProcessEvents();
    EXPECT_EQ(pv::test::BackingImage(&panel), with) << "the wall numbers are not drawn again";

    // A mark drawn on the plan outside its paint stays until the plan is drawn again.
    const CRect mark(panel.Layout().viewSquare.left + 10, panel.Layout().viewSquare.top + 10, panel.Layout().viewSquare.left + 30,
                     panel.Layout().viewSquare.top + 30);
    // In the state tested here, switches 32840 and 32841 leave the plan looking the same, so
    // comparing before and after could not show a redraw. The black mark can: it vanishes only
    // when the plan is painted again.
    for (UINT id : {32839u, 32840u, 32841u}) {
        {
            // The inner block ends the device context before the image is read.
            CClientDC dc(&panel);
            CBrush black(RGB(0, 0, 0));
            dc.FillRect(&mark, &black);
        }
        // Makes sure the mark really landed; otherwise the comparison below would pass without any
        // redraw. The mask drops the alpha byte, leaving 0 for black.
        ASSERT_EQ(pv::test::BackingImage(&panel).pixel(mark.left + 5, mark.top + 5) & 0xFFFFFF, 0u) << id;
        Command(id);
        pv::test::ProcessEvents();
        EXPECT_EQ(pv::test::BackingImage(&panel), id == 32839u ? without : with) << id;
        // The second command turns the switch back, so the next pass starts from the full plan
        // again.
        Command(id);
        pv::test::ProcessEvents();
    }
}

TEST_F(ProgramWindow, DialogsOpenCentredOnTheMainWindow)
{
    Start();
    QRect owner = frame->FrameWidget()->frameGeometry();
    struct Case {
        UINT templateId;
        std::function<void()> open;
    } cases[] = {
        {133, [this] { Command(32806); }},
        {166,
         [this] {
             // The first-run check opens dialog 166 only once this file is gone.
             CFile::Remove(folder.File("First.dat"));
             view->CheckFirstRun();
         }},
    };
    for (const Case& c : cases) {
        QRect shown;
        bool ran = false;
        // The hook has to be in place before the dialog opens, because the call that opens it
        // returns only after the dialog has ended.
        pv::test::OnNextDialog(c.templateId, [&](CDialog& d) {
            ran = true;
            shown = d.FrameWidget()->frameGeometry();
        });
        c.open();
        ASSERT_TRUE(ran) << c.templateId;
        // Two pixels leave room for rounding: QRect::center works in whole numbers, so a frame
        // from 0 to 99 has its centre at 49.
        EXPECT_LE(std::abs(shown.center().x() - owner.center().x()), 2) << c.templateId;
        EXPECT_LE(std::abs(shown.center().y() - owner.center().y()), 2) << c.templateId;
    }
}

TEST_F(ProgramWindow, QtsOwnTextsFollowTheLanguage)
{
    // A new button box is built at each call, so its texts are fetched in the language set at that
    // moment.
    auto yesAndCancel = [] {
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Yes)->text() + "|" + box.button(QDialogButtonBox::Cancel)->text();
    };
    // The message of a typed value that is no number.
    auto noNumber = [] { return pv::PlatformText("Please enter a number."); };
    Start();
    EXPECT_EQ(yesAndCancel(), QString::fromUtf8("&Sí|Cancelar"));
    // The m ends the hex escape, so \xfa is one byte, the ú of Latin-1. The Qt texts above are
    // compared as Unicode instead.
    EXPECT_STREQ(noNumber(), "Introduzca un n\xfamero.");
    Command(32772);
    EXPECT_EQ(yesAndCancel(), QString("&Yes|Cancel"));
    EXPECT_STREQ(noNumber(), "Please enter a number.");
    view->SetLanguage(2);
    EXPECT_EQ(yesAndCancel(), QString("&Sim|Cancelar"));
    EXPECT_STREQ(noNumber(), "Introduza um n\xfamero.");
    Command(32771);
    EXPECT_EQ(yesAndCancel(), QString::fromUtf8("&Sí|Cancelar"));
    view->SetLanguage(1);   // the next test starts with Qt's own English
}

}  // namespace
