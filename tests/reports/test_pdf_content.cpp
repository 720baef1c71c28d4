/*
 * Checks the text of PDF content streams, operator by operator, then text widths, line wrapping
 * and number formatting. Callers give tenths of a millimetre with y falling from 0 at the top of
 * the page; the stream has points with y rising from the bottom, so the expected strings pin both
 * the conversion and the exact spelling. Operator cases run on a started page and compare
 * everything after its fixed opening. Wrapped text is instead read back into shown strings and
 * their moves.
 */
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "reports/pdf_content.h"
#include "tests/reports/content_parse.h"

namespace {

const std::string kPageStart = "BT\r\n1 0 0 1 0 0 Tm\r\nET\r\n";

struct OperatorCase {
    const char* name;
    std::function<void(PdfContent&)> draw;
    std::string appended;
};

class ContentOperators : public testing::TestWithParam<OperatorCase> {};

TEST_P(ContentOperators, AppendExactlyTheirLine)
{
    PdfContent content;
    content.StartPage();
    GetParam().draw(content);
    // Asserted first, because substr throws if the content is shorter than the position it is
    // given.
    ASSERT_EQ(content.Bytes().substr(0, kPageStart.size()), kPageStart);
    EXPECT_EQ(content.Bytes().substr(kPageStart.size()), GetParam().appended);
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A page unit becomes 0.28333 points: 100 gives 28.33, and y = -200 gives 841.49 - 56.67 = 784.82.
INSTANTIATE_TEST_SUITE_P(
    Page, ContentOperators,
    testing::Values(
        OperatorCase{"first_text_then_same_line",
                     [](PdfContent& c) {
                         c.PdfFont(0, 40);
                         c.PdfBeginText();
                         // Text hangs from its y, so the baseline is lower by the font size:
                         // 784.82 - 10.11 = 774.71. The next text on the line is written as a move
                         // from the last one, 200 units or 56.67 points.
                         c.PdfText(100, -200, "Abc");
                         c.PdfText(300, -200, "d");
                         c.PdfEndText();
                     },
                     "/F0 10.11 Tf\r\nBT\r\n28.33 774.71 TD (Abc) Tj\r\n56.67 0.00 TD (d) Tj\r\nET\r\n"},
        OperatorCase{"font_sizes",
                     [](PdfContent& c) {
                         c.PdfFont(1, 40);
                         c.PdfFont(0, 30);
                         c.PdfFont(1, 75);
                     },
                     "/F1 10.11 Tf\r\n/F0 7.58 Tf\r\n/F1 18.95 Tf\r\n"},
        OperatorCase{"rectangle", [](PdfContent& c) { c.PdfRect(100, -100, 300, -200); },
                     "28.33 784.82 56.67 28.33 re b\r\n"},
        OperatorCase{"colours",
                     [](PdfContent& c) {
                         c.PdfFillColor(255, 0, 128);
                         c.PdfStrokeColor(0, 128, 0);
                     },
                     "1.00 0.00 0.50 rg\r\n0.00 0.50 0.00 RG\r\n"},
        OperatorCase{"page_corners",
                     [](PdfContent& c) {
                         c.PdfMoveTo(0, 0);
                         c.PdfLineTo(2100, -2970);
                         c.PdfStroke();
                     },
                     "0.00 841.49 m\r\n594.99 0.00 l\r\nS\r\n"},
        OperatorCase{"escaped_literal",
                     [](PdfContent& c) {
                         c.PdfBeginText();
                         // No font has been set, so nothing is taken off for its size and the text
                         // stays at 841.49. Brackets and backslashes would otherwise end or change
                         // the PDF string.
                         c.PdfText(0, 0, "a(b\\c");
                     },
                     "BT\r\n0.00 841.49 TD (a\\(b\\\\c) Tj\r\n"},
        OperatorCase{"1252_bytes_as_they_are",
                     [](PdfContent& c) {
                         c.PdfBeginText();
                         // The hex escape in the literal ends at the "o", which is no hex digit; a
                         // letter from a to f there would be swallowed by it.
                         c.PdfText(0, 0, "A\xF1o \x80");
                     },
                     "BT\r\n0.00 841.49 TD (A\xF1o \x80) Tj\r\n"},
        OperatorCase{"text_object_opened_once_closed_once",
                     [](PdfContent& c) {
                         // Ending a text object that is not open writes nothing, and neither does
                         // beginning one twice, so callers need not keep count.
                         c.PdfEndText();
                         c.PdfBeginText();
                         c.PdfBeginText();
                         c.PdfEndText();
                         c.PdfEndText();
                     },
                     "BT\r\nET\r\n"},
        OperatorCase{"text_opens_a_missing_text_object",
                     [](PdfContent& c) {
                         c.PdfText(0, 0, "x");
                         // Closes the text object that PdfText had to open for itself.
                         c.FinishPage();
                     },
                     "BT\r\n0.00 841.49 TD (x) Tj\r\nET\r\n"},
        OperatorCase{"begin_text_resets_the_last_position",
                     [](PdfContent& c) {
                         // A new text object starts again at the origin, so the second move must
                         // be the full 28.33 and 841.49; a difference from "a" would put "b" in
                         // the corner.
                         c.PdfText(100, 0, "a");
                         c.PdfEndText();
                         c.PdfText(100, 0, "b");
                     },
                     "BT\r\n28.33 841.49 TD (a) Tj\r\nET\r\nBT\r\n28.33 841.49 TD (b) Tj\r\n"},
        OperatorCase{"no_stroke_while_building_a_clip",
                     [](PdfContent& c) {
                         c.PdfBeginClip();
                         c.PdfMoveTo(0, 0);
                         // Writes nothing here: a stroke would end the path before "W n" could
                         // take it as the clip. After PdfClip the same call writes its S again.
                         c.PdfStroke();
                         c.PdfClip();
                         c.PdfStroke();
                         c.PdfEndClip();
                     },
                     "q\r\n1 i\r\n0.00 841.49 m\r\nW n\r\nS\r\nQ\r\n"},
        OperatorCase{"numbers_that_are_not_finite_become_zero",
                     [](PdfContent& c) {
                         // PDF has no notation for these values, so one of them in the stream
                         // would spoil the page.
                         c.PdfFillColor(kNan, kInf, -kInf);
                         c.PdfRect(kNan, 0, 0, 0);
                     },
                     "0.00 0.00 0.00 rg\r\n0.00 841.49 0.00 0.00 re b\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExtentCase {
    const char* text;
    double size;
    CSize extent;
};

class TextExtents : public testing::TestWithParam<ExtentCase> {};

// Arial advances over a cell of 2288 units, widened by 1.075 and truncated; the
// regular font is measured whichever font is current.
TEST_P(TextExtents, MeasureTheRegularFontWidened)
{
    for (int font : {0, 1}) {
        PdfContent content;
        content.PdfFont(font, GetParam().size);
        EXPECT_EQ(content.PdfTextExtent(GetParam().text), GetParam().extent) << font;
    }
}

// For "H" the width is 1479 * 40 / 2288 * 1.075 = 27.8, cut to 27. In the last case the size is
// cut before measuring: four W give 145 at 40 but would give 148 at 40.9.
INSTANTIATE_TEST_SUITE_P(Texts, TextExtents,
                         testing::Values(ExtentCase{"H", 40, CSize(27, 40)},      // 1479
                                         ExtentCase{"Abc", 40, CSize(66, 40)},    // 1366 + 1139 + 1024
                                         ExtentCase{"A\xF1o", 30, CSize(51, 30)}, // 1366 + 1139 + 1139
                                         ExtentCase{"", 40, CSize(0, 40)},
                                         ExtentCase{"WWWW", 40.9, CSize(145, 40)})); // size truncated to 40

struct WrapCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

class WrappedText : public testing::TestWithParam<WrapCase> {};

// Lines go down by one text line (40 page units) and start at the left edge.
TEST_P(WrappedText, ShowsEveryLineOnce)
{
    PdfContent content;
    content.StartPage();
    content.PdfFont(0, 40);
    content.PdfBeginText();
    // The box is given by its edges, so a width of -10 puts the right edge at 90, left of the
    // start at 100.
    content.PdfWrapText(100, -500, 100 + GetParam().width, -2000, GetParam().text);
    const std::vector<ShownText> shown = ShownTexts(content.Bytes());
    std::vector<std::string> lines;
    for (size_t i = 0; i < shown.size(); ++i) {
        lines.push_back(shown[i].text);
        // The first line is skipped because its move leads from the origin to the box; later ones
        // are 40 units down, 40 * 0.28333 = 11.33 points, and not sideways.
        if (i > 0) {
            EXPECT_EQ(shown[i].dx, "0.00");
            EXPECT_EQ(shown[i].dy, "-11.33");
        }
    }
    EXPECT_EQ(lines, GetParam().lines);
}

// The blank or line end at which a line breaks is not shown, and CR with LF counts as one break. A
// word too long for the box is cut without losing a character, 4 + 4 + 2 of 10, and a box with no
// room must still let the wrapping come to an end.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrappedText,
    testing::Values(WrapCase{"one_character", "x", 500, {"x"}},
                    WrapCase{"empty", "", 500, {}},
                    WrapCase{"ends_in_cr", "abc\r", 500, {"abc"}},
                    WrapCase{"cr_and_lf_break_once", "ab\r\ncd", 500, {"ab", "cd"}},
                    WrapCase{"short_text_with_marks", "one two, three; four.", 1000, {"one two, three; four."}},
                    WrapCase{"breaks_at_blanks", "aaa bbb ccc", 70, {"aaa", "bbb", "ccc"}},
                    WrapCase{"long_word_keeps_every_character", "abcdefghij", 70, {"abcd", "efgh", "ij"}},
                    WrapCase{"box_of_no_width_still_ends", "abc", -10, {"a", "bc"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PdfNumbers, UseAPointUnderACommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr) << "the Spanish locale is made by scripts/setup";
    const CString written = PdfNumber(1234.5);
    // Restored before the check, so the locale does not carry over into other tests whatever the
    // outcome.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(written, CString("1234.50"));
}

}  // namespace
