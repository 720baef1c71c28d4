// Message boxes answered from the test queue.
#include "platform/msgbox.h"
#include "platform/thread.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

namespace {

// Runs message boxes without a user: a test queues the reply, opens a box, then reads the recorded
// text, caption, type and whether a queued reply answered it. The queue and the records are global
// to the test hooks, so they are cleared before each test. The last test opens its box from a
// worker thread while the main thread pumps events.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        pv::test::ClearMessageBoxes();
    }
};

TEST_F(MessageBoxTest, RepliesComeFromTheQueueInOrder)
{
    // A queued value of 0 means no reply is waiting. The box then answers by itself with No, OK or
    // Cancel, according to its buttons, and is recorded as not answered.
    const struct { UINT type; int queued; int expected; bool answered; } cases[] = {
        {MB_YESNO, IDYES, IDYES, true},
        {MB_YESNO, IDNO, IDNO, true},
        {MB_YESNO, 0, IDNO, false},
        {MB_OK, 0, IDOK, false},
        {MB_OKCANCEL, 0, IDCANCEL, false},
        {MB_YESNOCANCEL, 0, IDCANCEL, false},
        {MB_YESNOCANCEL, IDYES, IDYES, true},
    };
    for (const auto& c : cases) {
        // Clearing for each case keeps the record at exactly one box, so index 0 is the current
        // one.
        pv::test::ClearMessageBoxes();
        if (c.queued)
            pv::test::QueueMessageBoxReply(c.queued);
        EXPECT_EQ(AfxMessageBox("Question?", c.type), c.expected) << c.type;
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
        EXPECT_EQ(pv::test::ShownMessageBoxes()[0].answered, c.answered) << c.type;
    }
}

TEST_F(MessageBoxTest, CaptionsAndDefaultIcons)
{
    AfxMessageBox("a", MB_OK);
    AfxMessageBox("b", MB_YESNO);
    AfxMessageBox("c", MB_OK | MB_ICONERROR);
    // Unlike AfxMessageBox, this call adds no default icon, and its null caption becomes "Error".
    MessageBox(nullptr, "d", nullptr, MB_OK);
    // This object has no window, yet its box still gets the application title.
    CWnd none;
    none.MessageBox("e");
    const auto& shown = pv::test::ShownMessageBoxes();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_STREQ(shown[0].caption, "Test App");
    EXPECT_EQ(shown[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(shown[1].type & MB_ICONMASK, MB_ICONQUESTION);
    EXPECT_EQ(shown[2].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_STREQ(shown[3].caption, "Error");
    EXPECT_EQ(shown[3].type & MB_ICONMASK, 0u);
    EXPECT_STREQ(shown[4].caption, "Test App");
    EXPECT_STREQ(shown[4].text, "e");
}

UINT AskFromWorker(void* result)
{
    *static_cast<int*>(result) = AfxMessageBox("from the worker", MB_YESNO);
    return 0;
}

TEST_F(MessageBoxTest, WorkerBoxIsAnsweredOnTheUserInterfaceThread)
{
    pv::test::QueueMessageBoxReply(IDYES);
    int result = 0;
    std::unique_ptr<CWinThread> t(AfxBeginThread(AskFromWorker, &result));
    // Waiting has to process events, since the worker's box is answered on this thread.
    ASSERT_TRUE(t->WaitPumping(5000));
    EXPECT_EQ(result, IDYES);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "from the worker");
}

}  // namespace
