// Mouse, key and timer messages of a plain child window.
#include "platform/wnd.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the messages it receives as "name flags x,y".
class RecordingWnd : public CWnd {
public:
    // Entries stay in arrival order, so comparing the whole vector checks content, order and the
    // absence of extra messages in one step.
    std::vector<std::string> log;
    // Flags are written in decimal as the sum of their MK_ bits: a left press with Shift and
    // Control held is 1 + 4 + 8, logged as "ldown 13 5,6".
    void Add(const char* what, UINT flags, CPoint p)
    {
        log.push_back(std::string(what) + " " + std::to_string(flags) + " " + std::to_string(p.x) + "," +
                      std::to_string(p.y));
    }
    void OnLButtonDown(UINT f, CPoint p) override { Add("ldown", f, p); }
    void OnLButtonUp(UINT f, CPoint p) override { Add("lup", f, p); }
    void OnLButtonDblClk(UINT f, CPoint p) override { Add("ldbl", f, p); }
    void OnRButtonDown(UINT f, CPoint p) override { Add("rdown", f, p); }
    void OnRButtonUp(UINT f, CPoint p) override { Add("rup", f, p); }
    void OnMouseMove(UINT f, CPoint p) override { Add("move", f, p); }
    // Only the key code is kept; the repeat count and key flags are dropped, so the tests check
    // nothing about them.
    void OnKeyDown(UINT ch, UINT, UINT) override { log.push_back("key " + std::to_string(ch)); }
    void OnTimer(UINT_PTR id) override { log.push_back("timer " + std::to_string(id)); }
};

// Sets up a recording child inside a recording host, so a test can tell which of the two windows
// got a message. The child's top-left corner lies at (10, 10) in the host and it measures 200 x
// 100; the expected coordinates below follow from that offset.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        top = std::make_unique<QWidget>();
        top->resize(300, 200);
        host.AttachWidget(top.get(), false);
        // The host must have its widget before this call, because the child is created inside it.
        ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &host, 130));
        top->show();
        pv::test::ProcessEvents();
    }
    // Members are destroyed in reverse order, so child and host go before the widget the host is
    // attached to. Keep top declared first.
    std::unique_ptr<QWidget> top;
    RecordingWnd host;
    RecordingWnd child;
};

TEST_F(InputTest, MessagesCarryButtonAndKeyFlags)
{
    using pv::test::Button;
    // The button's own bit is set on the press and gone on the release, while the modifier bits
    // stay in both. In the drag, two steps from (0,0) to (20,10) give moves at (10,5) and (20,10)
    // with flags 1 + 8 = 9, and the release keeps only the 8 of Control.
    const struct { const char* what; std::function<void(CWnd*)> act; std::vector<std::string> expected; } cases[] = {
        {"left click", [](CWnd* w) { pv::test::Click(w, CPoint(5, 6)); }, {"ldown 1 5,6", "lup 0 5,6"}},
        {"shift and control click", [](CWnd* w) { pv::test::Click(w, CPoint(5, 6), Button::Left, MK_SHIFT | MK_CONTROL); },
         {"ldown 13 5,6", "lup 12 5,6"}},
        {"right click", [](CWnd* w) { pv::test::Click(w, CPoint(7, 8), Button::Right); }, {"rdown 2 7,8", "rup 0 7,8"}},
        {"double click is no second press", [](CWnd* w) { pv::test::DoubleClick(w, CPoint(1, 2)); },
         {"ldown 1 1,2", "lup 0 1,2", "ldbl 1 1,2", "lup 0 1,2"}},
        {"drag", [](CWnd* w) { pv::test::Drag(w, CPoint(0, 0), CPoint(20, 10), 2, Button::Left, MK_CONTROL); },
         {"ldown 9 0,0", "move 9 10,5", "move 9 20,10", "lup 8 20,10"}},
        {"move without buttons", [](CWnd* w) { pv::test::MouseMove(w, CPoint(3, 4)); }, {"move 0 3,4"}},
    };
    for (const auto& c : cases) {
        // The windows are shared by all cases, so both logs start empty for each one.
        child.log.clear();
        host.log.clear();
        c.act(&child);
        EXPECT_EQ(child.log, c.expected) << c.what;
        EXPECT_TRUE(host.log.empty()) << c.what << ": the parent got the child's input";
    }
}

TEST_F(InputTest, DisabledChildLetsTheMouseThroughToItsParent)
{
    child.EnableWindow(FALSE);
    // The point is given in the child's coordinates but reaches the host in its own: 5 + 10 and 6
    // + 10 make 15,16.
    pv::test::Click(&child, CPoint(5, 6));
    EXPECT_TRUE(child.log.empty());
    EXPECT_EQ(host.log, (std::vector<std::string>{"ldown 1 15,16", "lup 0 15,16"}));
}

TEST_F(InputTest, KeysArriveAsVirtualKeyCodes)
{
    // The widget must accept focus and its top-level window must be active before SetFocus can
    // bring key input to it. Activation arrives through the event loop, hence the pumping for up
    // to a second.
    child.Widget()->setFocusPolicy(Qt::StrongFocus);
    child.Widget()->window()->activateWindow();
    pv::test::PumpUntil([&]() { return child.Widget()->window()->isActiveWindow(); }, 1000);
    child.SetFocus();
    // Letters and digits use their character codes, 65 and 55; VK_F1 + 1 is F2, code 113.
    for (UINT vk : {UINT('A'), UINT('7'), VK_LEFT, VK_DELETE, VK_F1 + 1})
        pv::test::PressKey(&child, vk);
    EXPECT_EQ(child.log, (std::vector<std::string>{"key 65", "key 55", "key 37", "key 46", "key 113"}));
}

TEST_F(InputTest, PostedMessagesComeInOrderAndSentOnesAtOnce)
{
    // Both posted messages stay queued while the later SendMessage runs its handler before
    // returning. That is why key 27 is logged first, and keys 13 and the press follow only once
    // events are processed.
    child.PostMessage(WM_KEYDOWN, VK_RETURN);
    child.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 5));
    child.SendMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(child.log, (std::vector<std::string>{"key 27"}));
    pv::test::ProcessEvents();
    EXPECT_EQ(child.log, (std::vector<std::string>{"key 27", "key 13", "ldown 1 4,5"}));
}

TEST_F(InputTest, TimersFireUntilKilled)
{
    // FireTimer reports whether the window has a running timer with that id, so it fails before
    // SetTimer and again after KillTimer.
    EXPECT_FALSE(pv::test::FireTimer(&child, 180));
    child.SetTimer(180, 20);
    EXPECT_TRUE(pv::test::FireTimer(&child, 180));
    EXPECT_EQ(child.log, (std::vector<std::string>{"timer 180"}));
    // The first entry came from the forced firing; a second one can only come from the 20 ms timer
    // running in the event loop.
    EXPECT_TRUE(pv::test::PumpUntil([&]() { return child.log.size() >= 2; }, 2000)) << "the real timer";
    child.KillTimer(180);
    EXPECT_FALSE(pv::test::FireTimer(&child, 180));
}

TEST_F(InputTest, RectanglesMapBetweenClientAndScreen)
{
    CRect w, c;
    child.GetWindowRect(&w);
    child.GetClientRect(&c);
    EXPECT_EQ(c, CRect(0, 0, 200, 100));
    // GetWindowRect answers in screen coordinates. Mapping back through the host gives values that
    // do not depend on where the top-level window was placed.
    host.ScreenToClient(&w);
    EXPECT_EQ(w, CRect(10, 10, 210, 110));
    CPoint p(3, 4);
    child.ClientToScreen(&p);
    host.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(13, 14));
    // The arguments are position and size, while CRect holds edges: 20 + 50 and 30 + 40 give right
    // and bottom 70.
    child.MoveWindow(20, 30, 50, 40);
    child.GetWindowRect(&w);
    host.ScreenToClient(&w);
    EXPECT_EQ(w, CRect(20, 30, 70, 70));
    // SWP_NOSIZE makes the two zeros for the size count for nothing, so the window stays 50 x 40
    // and ends at 1 + 50 and 2 + 40.
    child.SetWindowPos(nullptr, 1, 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    child.GetWindowRect(&w);
    host.ScreenToClient(&w);
    EXPECT_EQ(w, CRect(1, 2, 51, 42));
}

}  // namespace
