// Budget amounts and the boxes pictures are drawn into.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "reports/print/amount_text.h"
#include "reports/print/report_bitmap.h"

namespace {

// Checks how budget amounts are written and rounded, and how a picture is fitted into its box on
// the page. Amounts become two-decimal text, which is then regrouped with points and a decimal
// comma; rounding goes by that same text, so sums agree with the printed rows. The picture cases
// compare the resulting box for stretched, centred and corner fitting.
TEST(FormatThousands, DecimalCommaAndPointsBetweenThousands)
{
    // The sign does not count as a digit: "-123.45" gets no point, while "-1234.00" becomes
    // "-1.234,00". Empty text stays empty.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1234567.89", "1.234.567,89"}, {"1234.50", "1.234,50"},     {"123.45", "123,45"},
        {"0.00", "0,00"},               {"123456.00", "123.456,00"}, {"-123.45", "-123,45"},
        {"-123456.00", "-123.456,00"},  {"-1234.00", "-1.234,00"},   {"", ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(FormatThousands(c.in), c.out) << c.in;
}

TEST(FormatThousands, AmountsAreLocaleFree)
{
    // Copied into a string because later setlocale calls may overwrite the text the pointer refers
    // to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "es_ES.UTF-8")) GTEST_SKIP() << "no Spanish locale";
    const CString text = FormatThousands(AmountText(1234.5));
    const double rounded = RoundedAmount(0.999);
    // Both results are computed under the Spanish locale, and the old one is restored before they
    // are checked.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_STREQ(text, "1.234,50");
    EXPECT_EQ(rounded, 1.0);
}

TEST(RoundedAmount, EachAmountCountsAsItsTwoDecimalText)
{
    // Two rows of 3 at 0.333: 1.00 each, so 2.00 in all and not 1.998.
    EXPECT_EQ(RoundedAmount(3 * 0.333) + RoundedAmount(3 * 0.333), 2.0);
    EXPECT_EQ(RoundedAmount(100.0 * 0.16), 16.0);
}

TEST(BitmapTargetBox, FitsStretchesAndKeepsTheCorner)
{
    // A negative height means the box runs downwards from y. The wide logo at full height is 150 *
    // 300 / 100 = 450 wide, leaving 50, half on each side, so x moves from 50 to 75. The large
    // photo gets 550 * 8000 / 12000 = 366 after truncation; half of the spare 184 moves y from
    // -1040 to -1132.
    const struct {
        const char* what;
        int W, H, x, y, w, h, mode;
        BitmapBox box;
    } cases[] = {
        {"stretched", 300, 100, 50, 0, 500, -150, fitStretch, {50, 0, 500, -150}},
        {"a wide logo takes the height, centred across", 300, 100, 50, 0, 500, -150, fitCentred, {75, 0, 450, -150}},
        {"a tall picture takes the width, centred down", 100, 300, 0, 0, 300, -300, fitCentred, {100, 0, 100, -300}},
        {"a wide picture in a square takes the width", 400, 200, 0, 0, 300, -300, fitCentred, {0, -75, 300, -150}},
        {"a box running upwards", 400, 200, 0, 0, 300, 300, fitCentred, {0, 75, 300, 150}},
        {"a large photo does not overflow", 12000, 8000, 1100, -1040, 550, -550, fitCentred, {1100, -1132, 550, -366}},
        {"corner: wide keeps the width", 400, 200, 10, -10, 300, -300, fitCorner, {10, -10, 300, -150}},
        {"corner: tall keeps the height", 200, 400, 10, -10, 300, -300, fitCorner, {10, -10, 150, -300}},
        {"no pixels: the box", 0, 0, 1, 2, 3, 4, fitCentred, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        const BitmapBox b = BitmapTargetBox(c.W, c.H, c.x, c.y, c.w, c.h, c.mode);
        EXPECT_EQ(b.x, c.box.x) << c.what;
        EXPECT_EQ(b.y, c.box.y) << c.what;
        EXPECT_EQ(b.width, c.box.width) << c.what;
        EXPECT_EQ(b.height, c.box.height) << c.what;
    }
}

}  // namespace
