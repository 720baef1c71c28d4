// The value, point and control-point dialogs as a user fills them.
#include "tests/editors/editor_fixture.h"

#include "editors/control_point_dlg.h"
#include "editors/point_input_dlg.h"
#include "editors/value_input_dlg.h"
#include "platform/msgbox.h"

namespace {

using editors_test::RouteEditorTest;
using InputDialogs = RouteEditorTest;

// Types each text in turn and presses OK; returns whether the dialog ended with OK,
// and how many message boxes it showed.
template <typename Dialog>
std::pair<INT_PTR, size_t> Enter(Dialog& d, UINT id, const char* text)
{
    // Emptied first so that the count returned below belongs to this one entry, even inside a loop
    // over cases.
    pv::test::ClearMessageBoxes();
    // The template number comes from the dialog passed in, which lets one helper serve the
    // different input dialogs. OK is pressed only once, so a refused text shows up as a result
    // other than IDOK.
    pv::test::OnNextDialog(d.TemplateId(), [&](CDialog& shown) {
        pv::test::TypeText(&shown, id, text);
        pv::test::PressButton(&shown, IDOK);
    });
    INT_PTR result = d.DoModal();
    return {result, pv::test::ShownMessageBoxes().size()};
}

TEST_F(InputDialogs, ValueDialogAcceptsItsRangeEndsAndRefusesEverythingElse)
{
    // Both range ends belong to the range: 0.1 and 12000 pass while 0.09 and 12000.5 fail. Turning
    // the range check off lets -42.5 through but still not 1e300, nan or hexadecimal, and blanks
    // around a number are ignored.
    struct Case {
        const char* text;
        int checkRange;
        bool accepted;
        double value;
    } cases[] = {
        {"0.1", 1, true, 0.1},     {"12000", 1, true, 12000}, {"0.09", 1, false, 0},   {"12000.5", 1, false, 0},
        {"inf", 1, false, 0},      {"nan", 0, false, 0},      {"0x10", 0, false, 0},   {"abc", 0, false, 0},
        {"-42.5", 0, true, -42.5}, {"1e300", 0, false, 0},    {" 150.5 ", 1, true, 150.5},
    };
    for (const Case& c : cases) {
        CValueInputDlg d;
        d.m_low = 0.1;
        d.m_high = 12000;
        d.m_checkRange = c.checkRange;
        // Differs from every accepted value in the table, so a match afterwards proves that the
        // typed text was stored.
        d.m_value = 100;
        auto [result, boxes] = Enter(d, IDC_VALUE_EDIT, c.text);
        EXPECT_EQ(result == IDOK, c.accepted) << c.text;
        // A refusal must be reported exactly once, and an accepted value must raise no message at
        // all.
        EXPECT_EQ(boxes, c.accepted ? 0u : 1u) << c.text;
        if (c.accepted) EXPECT_EQ(d.m_value, c.value) << c.text;
        else EXPECT_EQ(d.m_valueEdit.TextColor(), RGB(255, 0, 0)) << c.text;
    }
}

TEST_F(InputDialogs, ValueDialogShowsItsTextsAndTakesAGoodValueAfterABadOne)
{
    CValueInputDlg d;
    d.m_label = "Zoom:";
    d.m_unit = "%";
    d.m_caption = "Zoom";
    d.m_low = 0.1;
    d.m_high = 12000;
    d.m_checkRange = 1;
    // Sits on the lower limit and must be shown as plain 0.1, without padding zeros.
    d.m_value = 0.1;
    pv::test::OnNextDialog(IDD_VALUE_INPUT, [](CDialog& v) {
        EXPECT_STREQ(Text(v, IDC_VALUE_EDIT), "0.1");
        EXPECT_STREQ(Text(v, IDC_VALUE_LABEL), "Zoom:");
        EXPECT_STREQ(Text(v, IDC_VALUE_UNIT), "%");
        CString caption;
        v.GetWindowText(caption);
        EXPECT_STREQ(caption, "Zoom");
        // 0 lies below the limit of 0.1, so the first OK must leave the dialog open; the second
        // text goes into that same dialog.
        pv::test::TypeText(&v, IDC_VALUE_EDIT, "0");
        pv::test::PressButton(&v, IDOK);
        pv::test::TypeText(&v, IDC_VALUE_EDIT, "200");
        pv::test::PressButton(&v, IDOK);
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.m_value, 200);
}

TEST_F(InputDialogs, PointDialogAcceptsAnyPlanPointButNoHugeOne)
{
    struct Case {
        const char* x;
        bool accepted;
    } cases[] = {{"0", true}, {"-3.25", true}, {"1e300", false}, {"abc", false}};
    for (const Case& c : cases) {
        CPointInputDlg d;
        d.m_x = 1;
        d.m_y = -2;
        auto [result, boxes] = Enter(d, IDC_POINT_X, c.x);
        EXPECT_EQ(result == IDOK, c.accepted) << c.x;
        EXPECT_EQ(boxes, c.accepted ? 0u : 1u) << c.x;
        if (c.accepted) {
            // Reached only for accepted texts, which matters because std::stod throws on one such
            // as abc.
            EXPECT_EQ(d.m_x, std::stod(c.x));
            // Only x was typed, so y must come back from the dialog unchanged.
            EXPECT_EQ(d.m_y, -2);
        }
    }
}

TEST_F(InputDialogs, ControlPointDialogChecksTargetAndHeight)
{
    // With a height limit of 3, the target must be above 0, so 0 fails and 0.01 passes, while the
    // height may equal either end: 0 and 3 pass, -0.001 and 3.001 fail. A target of 1e300 is
    // refused although it is positive.
    struct Case {
        double target, height;
        int accepted;
    } cases[] = {{0, 1, 0}, {0.01, 1, 1}, {5, 0, 1}, {5, 3, 1}, {5, 3.001, 0}, {5, -0.001, 0}, {1e300, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CControlPointDlg::Accepts(c.target, c.height, 3, 0, 0), c.accepted) << c.target << " " << c.height;
    EXPECT_EQ(CControlPointDlg::Accepts(5, 1, 3, -5000, 99999), 1);  // far outside the room
    CControlPointDlg d;
    d.m_maxHeight = 3;
    d.m_target = 5;
    // Repeats one refusal through the real dialog: the target of 5 is good, so only the height of
    // 3.5 above the limit of 3 can cause the message.
    auto [result, boxes] = Enter(d, IDC_CPOINT_HEIGHT, "3.5");
    EXPECT_NE(result, IDOK);
    // Stops the test when no box was shown, because the next line reads the first entry.
    ASSERT_EQ(boxes, 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(74));
}

}  // namespace
