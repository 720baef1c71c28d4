// Dialogs from templates: pixel places, scripted runs, data exchange, Enter and Escape.
#include "platform/controls.h"
#include "platform/ddx.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTranslator>

#include <algorithm>

namespace {

// Runs modal dialogs built from templates and checks their layout, data exchange, keyboard routing
// and results. The fixture registers two templates and empties the message-box and dialog logs
// before each test. A test queues a callback for a template id with OnNextDialog and then calls
// DoModal, which runs the callback while the dialog is open; values captured by reference are
// compared afterwards. The callback must be queued first, because a dialog without one is
// cancelled and logged. A callback that leaves its dialog open is expected to end in IDCANCEL.
const DlgTemplate kPlaces{
    .id = 9001,
    .cx = 186,
    .cy = 50,
    .caption = "Places",
    .controls = {
        {.kind = CtlKind::DefPushButton, .id = 1, .text = "OK", .x = 132, .y = 25, .cx = 23, .cy = 20},
        {.kind = CtlKind::Edit, .id = 1006, .x = 99, .y = 7, .cx = 43, .cy = 14},
        {.kind = CtlKind::LText, .id = 1001, .text = "Static", .x = 13, .y = 10, .cx = 80, .cy = 8},
        {.kind = CtlKind::ComboBox, .id = 1061, .x = 10, .y = 30, .cx = 60, .cy = 80, .style = WS_TABSTOP | CBS_DROPDOWNLIST},
    }};

// Values exchanged by a dialog's DoDataExchange.
struct Values {
    // The values set by the scripted run differ from these defaults, so a field that is never read
    // back from its control shows up as a failure.
    CString name = "start";
    int count = 3;
    double factor = 0.1;
    int check = 0;
    int radio = 0;
    int choice = 0;
};

// Template order matters here: it is the order of the tab walk, and WS_GROUP splits the radios
// into 1024 to 1026 and 1027 alone. Button 1 is hidden and disabled so that Enter can be tested
// without a usable default button, and edit 1009 has ES_WANTRETURN so that it keeps Enter for
// itself.
const DlgTemplate kExchange{
    .id = 9002,
    .cx = 200,
    .cy = 120,
    .caption = "Exchange",
    .controls = {
        {.kind = CtlKind::Edit, .id = 1006, .x = 5, .y = 5, .cx = 60, .cy = 12},
        {.kind = CtlKind::Edit, .id = 1007, .x = 5, .y = 20, .cx = 60, .cy = 12},
        {.kind = CtlKind::Edit, .id = 1008, .x = 5, .y = 35, .cx = 60, .cy = 12},
        {.kind = CtlKind::CheckBox, .id = 1054, .text = "Check", .x = 5, .y = 50, .cx = 60, .cy = 10},
        {.kind = CtlKind::RadioButton, .id = 1024, .text = "A", .x = 5, .y = 62, .cx = 30, .cy = 10, .style = WS_TABSTOP | WS_GROUP},
        {.kind = CtlKind::RadioButton, .id = 1025, .text = "B", .x = 40, .y = 62, .cx = 30, .cy = 10},
        {.kind = CtlKind::RadioButton, .id = 1026, .text = "C", .x = 75, .y = 62, .cx = 30, .cy = 10},
        {.kind = CtlKind::RadioButton, .id = 1027, .text = "X", .x = 5, .y = 74, .cx = 30, .cy = 10, .style = WS_TABSTOP | WS_GROUP},
        {.kind = CtlKind::ComboBox, .id = 1061, .x = 5, .y = 86, .cx = 60, .cy = 50, .style = WS_TABSTOP | CBS_DROPDOWNLIST},
        {.kind = CtlKind::Edit, .id = 1009, .x = 100, .y = 5, .cx = 90, .cy = 40, .style = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN},
        {.kind = CtlKind::PushButton, .id = 1041, .text = "Other", .x = 100, .y = 60, .cx = 40, .cy = 14},
        {.kind = CtlKind::PushButton, .id = 1, .text = "OK", .x = 100, .y = 90, .cx = 40, .cy = 14, .hidden = true, .disabled = true},
        {.kind = CtlKind::PushButton, .id = 2, .text = "Cancel", .x = 150, .y = 90, .cx = 40, .cy = 14},
    }};

// Dialog over the exchange template whose public members let a test set values before DoModal and
// read them after it. The handlers registered in the constructor record what reached the dialog:
// presses of 1041 are counted, and a click on 1024 stores the check state the radio had at that
// moment.
class ExchangeDlg : public CDialog {
public:
    ExchangeDlg() : CDialog(9002)
    {
        OnCommandId(1041, [this]() { ++otherPressed; });
        OnCommandId(1024, [this]() { clickedCheckState = ((CButton*)GetDlgItem(1024))->GetCheck(); });
    }
    BOOL OnInitDialog() override
    {
        // The entries go in before the base call, which loads the values into the controls: an
        // index can only be selected in a list that already has it.
        auto* combo = static_cast<CComboBox*>(GetDlgItem(1061));
        combo->AddString("zero");
        combo->AddString("one");
        combo->AddString("two");
        return CDialog::OnInitDialog();
    }
    // Serves both directions: the same calls load the controls when the dialog opens and read them
    // back on OK. The radio value is the position within the group that starts at 1024, so 1026
    // stands for 2.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, 1006, v.name);
        DDX_Text(dx, 1007, v.count);
        DDX_Text(dx, 1008, v.factor);
        DDX_Check(dx, 1054, v.check);
        DDX_Radio(dx, 1024, v.radio);
        DDX_CBIndex(dx, 1061, v.choice);
    }
    Values v;
    int otherPressed = 0;
    // Stays at -1 until the handler for 1024 has run, which tells "never clicked" from "clicked
    // while unchecked".
    int clickedCheckState = -1;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        pv::RegisterDialogTemplate(&kPlaces);
        pv::RegisterDialogTemplate(&kExchange);
        pv::test::ClearMessageBoxes();
        pv::test::ClearDialogLog();
    }
};

// The control must exist in the open dialog, since the pointer is used unchecked. GetWindowRect
// gives screen coordinates, so the result is moved into the dialog's client area.
CRect ClientRectOf(CDialog& dlg, int id)
{
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

// Place and size are rounded on their own. Edit 1006 starts at 99 * 1.5 = 148.5, so 149, and is 43
// * 1.5 = 64.5, so 65, wide, ending at 214; rounding its far edge, 142 * 1.5, would give 213
// instead.
TEST_F(DialogTest, ControlsStandAtTheirDialogUnitPixels)
{
    // 1 unit is 1.5 px across and 1.625 px down, halves rounded away from zero; a combo
    // box shows its selection field (15 + 6 px), whatever height the template gives.
    const struct { int id; CRect expected; } cases[] = {
        {1, CRect(198, 41, 233, 74)},
        {1006, CRect(149, 11, 214, 34)},
        {1001, CRect(20, 16, 140, 29)},
        {1061, CRect(15, 49, 105, 70)},
    };
    CDialog dlg(9001);
    CRect client;
    std::vector<CRect> got;
    pv::test::OnNextDialog(9001, [&](CDialog& d) {
        d.GetClientRect(&client);
        for (const auto& c : cases)
            got.push_back(ClientRectOf(d, c.id));
        d.EndDialog(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(client, CRect(0, 0, 279, 81));
    // Fatal on purpose: the loop below indexes both lists with the same counter.
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], cases[i].expected) << "control " << cases[i].id;
}

TEST_F(DialogTest, ScriptedRunReturnsOkWithTypedValues)
{
    ExchangeDlg dlg;
    // A whole number in a double field, to check that it is shown as "100", without a decimal
    // part.
    dlg.v.factor = 100;
    CString shownCount, shownFactor;
    pv::test::OnNextDialog(9002, [&](CDialog& d) {
        // Read before anything is typed, so these are the texts loaded from the members when the
        // dialog opened.
        d.GetDlgItemText(1007, shownCount);
        d.GetDlgItemText(1008, shownFactor);
        // Typing replaces the loaded text: the result is expected without the earlier "start". The
        // last character lies outside ASCII and must come back as the same single byte.
        pv::test::TypeText(&d, 1006, "Sala \xe1");
        // The blanks around the number are accepted and dropped, giving -42.
        pv::test::TypeText(&d, 1007, " -42 ");
        pv::test::TypeText(&d, 1008, "2.75");
        pv::test::PressButton(&d, 1054);
        pv::test::PressButton(&d, 1026);
        pv::test::SelectItem(&d, 1061, 2);
        pv::test::SetFocusTo(&d, 1006);
        // The script has no EndDialog call; Enter in the edit sends IDOK, which reads the controls
        // back and closes the dialog.
        pv::test::PressKey(&d, VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(shownCount, "3");
    EXPECT_STREQ(shownFactor, "100");
    EXPECT_STREQ(dlg.v.name, "Sala \xe1");
    EXPECT_EQ(dlg.v.count, -42);
    EXPECT_DOUBLE_EQ(dlg.v.factor, 2.75);
    EXPECT_EQ(dlg.v.check, 1);
    EXPECT_EQ(dlg.v.radio, 2);
    EXPECT_EQ(dlg.v.choice, 2);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
}

TEST_F(DialogTest, TextThatIsNoNumberKeepsTheDialogOpen)
{
    // One field is bad in each row, so one message is expected. "12x" has a valid start but a
    // tail, "inf" and "0x10" are forms that the C library's strtod would take, and "2,5" uses a
    // decimal comma; all of them must be refused.
    const struct { const char* count; const char* factor; const char* message; } cases[] = {
        {"abc", "1", "Please enter an integer."},
        {"12x", "1", "Please enter an integer."},
        {"1", "", "Please enter a number."},
        {"1", "inf", "Please enter a number."},
        {"1", "0x10", "Please enter a number."},
        {"1", "2,5", "Please enter a number."},
    };
    for (const auto& c : cases) {
        pv::test::ClearMessageBoxes();
        ExchangeDlg dlg;
        bool openAfterBadOk = false;
        pv::test::OnNextDialog(9002, [&](CDialog& d) {
            pv::test::TypeText(&d, 1007, c.count);
            pv::test::TypeText(&d, 1008, c.factor);
            // SendMessage returns after the command has been handled, so the next line sees the
            // outcome of the refused OK. The second OK, sent with valid texts, is the one that
            // ends the run.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
            openAfterBadOk = d.IsModalRunning() && d.IsWindowVisible();
            pv::test::TypeText(&d, 1007, "5");
            pv::test::TypeText(&d, 1008, "0.5");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.count << " / " << c.factor;
        EXPECT_TRUE(openAfterBadOk) << c.count << " / " << c.factor;
        // The list is emptied at the top of the loop, so the count covers this case alone and also
        // shows that the second OK raised no message.
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << c.count << " / " << c.factor;
        EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, c.message);
        EXPECT_EQ(dlg.v.count, 5);
        EXPECT_DOUBLE_EQ(dlg.v.factor, 0.5);
    }
}

// Answers every message of the platform's own with its text in brackets.
class BracketTexts : public QTranslator {
public:
    // A QTranslator with no loaded file reports itself as empty; this makes Qt treat it as one
    // that has texts when it is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so Qt goes on to other translators or the
        // source text for contexts other than "pv".
        return qstrcmp(context, "pv") == 0 ? "[" + QString(source) + "]" : QString();
    }
};

TEST_F(DialogTest, TheNoNumberMessageIsTranslated)
{
    BracketTexts texts;
    QCoreApplication::installTranslator(&texts);
    pv::test::ClearMessageBoxes();
    ExchangeDlg dlg;
    pv::test::OnNextDialog(9002, [&](CDialog& d) {
        pv::test::TypeText(&d, 1007, "abc");
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        // The refused OK leaves the dialog open, so the script ends it itself. Cancelling does not
        // check the fields, hence the single message below.
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    // Removed before the assertions, because a failing ASSERT returns at once and would skip the
    // removal.
    QCoreApplication::removeTranslator(&texts);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "[Please enter an integer.]");
}

// Each case gives one key, or the close box, to a freshly opened dialog. Enter on button 1041
// presses that button and not the default one, so the counter becomes 1; the want-return edit
// keeps Enter but still lets Escape cancel.
TEST_F(DialogTest, EnterEscapeAndCloseBoxRouteAsInADialog)
{
    // Button 1 is hidden and disabled: Enter still sends IDOK.
    const struct { const char* what; int focus; UINT key; bool close; INT_PTR result; int other; } cases[] = {
        {"Enter in an edit", 1006, VK_RETURN, false, IDOK, 0},
        {"Escape in an edit", 1006, VK_ESCAPE, false, IDCANCEL, 0},
        {"Enter on a focused push button", 1041, VK_RETURN, false, IDCANCEL, 1},
        {"Enter in a want-return edit", 1009, VK_RETURN, false, IDCANCEL, 0},
        {"Escape in a want-return edit", 1009, VK_ESCAPE, false, IDCANCEL, 0},
        {"close box", 1006, 0, true, IDCANCEL, 0},
    };
    for (const auto& c : cases) {
        ExchangeDlg dlg;
        bool stillOpen = false;
        pv::test::OnNextDialog(9002, [&](CDialog& d) {
            pv::test::SetFocusTo(&d, c.focus);
            if (c.close)
                d.FrameWidget()->close();
            else
                pv::test::PressKey(&d, c.key);
            // Noted inside the callback, before the run cancels a dialog that its script has left
            // open.
            stillOpen = d.IsModalRunning();
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        EXPECT_EQ(dlg.otherPressed, c.other) << c.what;
        // IDCANCEL alone is ambiguous for the Enter cases: the key could have cancelled the
        // dialog, or the run did so after the script. The flag shows that it was not the key.
        if (c.result == IDCANCEL && c.key == VK_RETURN) {
            EXPECT_TRUE(stillOpen) << c.what;
        }
    }
}

// Covers a result given before any script could run, a negative result from a script, and a dialog
// that cannot be created.
TEST_F(DialogTest, EndDialogTakesAnyResult)
{
    struct EndsAtInit : CDialog {
        EndsAtInit() : CDialog(9001) {}
        BOOL OnInitDialog() override
        {
            CDialog::OnInitDialog();
            EndDialog(42);
            return TRUE;
        }
    } atInit;
    EXPECT_EQ(atInit.DoModal(), 42);
    // A dialog that ends itself in OnInitDialog needs no script and must not be logged as lacking
    // one.
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());

    CDialog fromScript(9001);
    pv::test::OnNextDialog(9001, [](CDialog& d) { d.EndDialog(-5); });
    EXPECT_EQ(fromScript.DoModal(), -5);
    // No template is registered under this number, so DoModal fails with -1 and shows nothing.
    EXPECT_EQ(CDialog(123456).DoModal(), -1);
}

TEST_F(DialogTest, UnscriptedDialogIsCancelledAndLogged)
{
    CDialog dlg(9001);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(pv::test::UnscriptedDialogs().size(), 1u);
    EXPECT_EQ(pv::test::UnscriptedDialogs()[0], 9001u);
}

// The dialog opens with 1024 checked, as the radio value is 0. Pressing 1025 moves the check there
// and pressing 1024 moves it back, while 1027, checked beforehand, must not change because it
// starts a group of its own.
TEST_F(DialogTest, AutoRadiosCheckThemselvesAndClearTheirGroupOnly)
{
    ExchangeDlg dlg;
    int a = -1, b = -1, c = -1, x = -1;
    pv::test::OnNextDialog(9002, [&](CDialog& d) {
        auto check = [&](int id) { return ((CButton*)d.GetDlgItem(id))->GetCheck(); };
        ((CButton*)d.GetDlgItem(1027))->SetCheck(BST_CHECKED);
        pv::test::PressButton(&d, 1025);
        pv::test::PressButton(&d, 1024);
        // A second press on a checked radio must leave it checked, unlike a check box, which would
        // toggle.
        pv::test::PressButton(&d, 1024);
        a = check(1024), b = check(1025), c = check(1026), x = check(1027);
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(a, BST_CHECKED);
    EXPECT_EQ(b, BST_UNCHECKED);
    EXPECT_EQ(c, BST_UNCHECKED);
    EXPECT_EQ(x, BST_CHECKED) << "a radio of the next group";
    EXPECT_EQ(dlg.clickedCheckState, BST_CHECKED) << "checked before its BN_CLICKED";
}

// The two handlers on 1025 append to one list, so the order of the notifications can be checked.
// The value 99 is a marker stored only if push button 1041 reports a double click.
TEST_F(DialogTest, RadioDoubleClickTellsTheDialogAfterItsClick)
{
    struct Dlg : ExchangeDlg {
        Dlg()
        {
            OnCommandId(1025, [this]() { codes.push_back(BN_CLICKED); });
            OnNotifyCode(1025, BN_DOUBLECLICKED, [this]() { codes.push_back(BN_DOUBLECLICKED); });
            OnNotifyCode(1041, BN_DOUBLECLICKED, [this]() { codes.push_back(99); });
        }
        std::vector<UINT> codes;
    } dlg;
    pv::test::OnNextDialog(9002, [&](CDialog& d) {
        CWnd* radio = d.GetDlgItem(1025);
        CRect r;
        radio->GetClientRect(&r);
        pv::test::DoubleClick(radio, r.CenterPoint());
        CWnd* push = d.GetDlgItem(1041);
        push->GetClientRect(&r);
        pv::test::DoubleClick(push, r.CenterPoint());
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    // A lower bound, since the test fixes only the first two codes; a further click after the
    // double click is allowed.
    ASSERT_GE(dlg.codes.size(), 2u);
    EXPECT_EQ(dlg.codes[0], BN_CLICKED);
    EXPECT_EQ(dlg.codes[1], BN_DOUBLECLICKED);
    EXPECT_EQ(std::count(dlg.codes.begin(), dlg.codes.end(), 99u), 0) << "push buttons send no double click";
}

// Starts at the first child, 1006, and follows GetNextDlgTabItem until it comes round again. Of
// the 13 controls three are skipped, which leaves ten stops; radios of one group each count as a
// stop, whether checked or not.
TEST_F(DialogTest, TabWalkVisitsTabStopsThatAreShownAndEnabled)
{
    ExchangeDlg dlg;
    std::vector<int> walk;
    pv::test::OnNextDialog(9002, [&](CDialog& d) {
        d.GetDlgItem(1008)->EnableWindow(FALSE);
        d.GetDlgItem(1025)->ShowWindow(SW_HIDE);
        CWnd* first = d.GetWindow(GW_CHILD);
        CWnd* c = first;
        // The limit of 20 exceeds the number of controls, so a full round fits, yet a walk that
        // never returns to its start still ends and fails the comparison.
        for (int i = 0; i < 20; ++i) {
            walk.push_back(c->GetDlgCtrlID());
            c = d.GetNextDlgTabItem(c);
            if (c == first)
                break;
        }
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    // 1008 is disabled, radio 1025 and button 1 are hidden.
    const std::vector<int> expected{1006, 1007, 1054, 1024, 1026, 1027, 1061, 1009, 1041, 2};
    EXPECT_EQ(walk, expected);
}

// The id must equal the menu number in the dialog template below. The first entry opens a popup
// and the second is a command in the bar itself, so the bar has two items at its top level.
const MenuTemplate kDialogMenu{
    .id = 9137,
    .items = {{.text = "&Focus", .popup = {{.id = 32830, .text = "Centre"}}}, {.id = 32831, .text = "&Undo"}}};

const DlgTemplate kWithMenu{
    .id = 9003,
    .cx = 100,
    .cy = 60,
    .caption = "Menu",
    .menu = 9137,
    .controls = {{.kind = CtlKind::PushButton, .id = 1041, .text = "B", .x = 0, .y = 0, .cx = 20, .cy = 10}}};

// The client area keeps the template's size, 100 * 1.5 = 150 by 60 * 1.625 = 97.5, rounded to 98,
// so the height of the menu bar is added to the window and not taken from the controls.
TEST_F(DialogTest, MenuBarSitsAboveTheClientAreaAndSendsItsCommands)
{
    pv::RegisterMenuTemplate(&kDialogMenu);
    pv::RegisterDialogTemplate(&kWithMenu);
    struct MenuDlg : CDialog {
        MenuDlg() : CDialog(9003) { OnCommandId(32830, [this]() { ++centred; }); }
        int centred = 0;
    } dlg;
    CRect client, button, outer;
    pv::test::OnNextDialog(9003, [&](CDialog& d) {
        d.GetClientRect(&client);
        button = ClientRectOf(d, 1041);
        d.GetWindowRect(&outer);
        // A failing ASSERT leaves only the callback, which skips EndDialog; the result check after
        // DoModal then fails as well.
        ASSERT_NE(d.GetMenu(), nullptr);
        EXPECT_EQ(d.GetMenu()->GetMenuItemCount(), 2u);
        auto* bar = qobject_cast<QMenuBar*>(d.FrameWidget()->layout()->menuBar());
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->actions().size(), 2);
        // Triggers the "Centre" entry in the first popup as a user's choice would, so its command
        // must reach the handler registered for 32830.
        bar->actions()[0]->menu()->actions()[0]->trigger();
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(client, CRect(0, 0, 150, 98));
    EXPECT_EQ(button, CRect(0, 0, 30, 16)) << "the bar does not move the controls";
    EXPECT_GT(outer.Height(), client.Height()) << "the window holds the bar too";
    EXPECT_EQ(dlg.centred, 1);
}

}  // namespace
