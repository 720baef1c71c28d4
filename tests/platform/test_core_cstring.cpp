/*
 * Pins down how CString searches, cuts, edits and converts Windows-1252 text, and how the pv
 * number functions format and parse without regard to the C locale. The tests are independent of
 * each other; the one that switches the process-wide locale puts it back.
 */
#include <gtest/gtest.h>

#include <QString>
#include <clocale>

#include "platform/cstring.h"

TEST(CString, SearchGivesMinusOneWhenAbsent)
{
    CString s("Calculos\\Sala");
    // Indexes count from the start of the text even with a start offset: Find('a', 2) skips the
    // one at 1 and gives 10.
    struct Case { int got; int want; } cases[] = {
        {s.Find('\\'), 8},       {s.Find('x'), -1},      {s.Find("Sala"), 9},
        {s.Find("Sala", 10), -1}, {s.Find('a', 2), 10},    {s.Find('a', 99), -1},
        {s.ReverseFind('a'), 12}, {s.ReverseFind('z'), -1}, {CString().Find('a'), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CString, SubstringsClamp)
{
    CString s("abcdef");
    // Negative counts act as 0, and a negative start moves to 0, so Mid(-3, 2) is "ab".
    struct Case { CString got; const char* want; } cases[] = {
        {s.Left(2), "ab"},    {s.Left(-1), ""},     {s.Left(99), "abcdef"},
        {s.Mid(4), "ef"},     {s.Mid(9), ""},       {s.Mid(-3, 2), "ab"},
        {s.Mid(2, 99), "cdef"}, {s.Mid(1, -1), ""}, {s.Right(2), "ef"},
        {s.Right(-2), ""},    {s.Right(10), "abcdef"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CString, CaseMappingCoversWindows1252Letters)
{
    // Pairs lie 0x20 apart for \xE1, 0x10 for \x9A, and \xFF goes to \x9F; the sign \xF7 has no
    // capital.
    CString s("a\xE1\xF1\x9A\x9C\x9E\xFF\xF7z");  // á ñ š œ ž ÿ ÷
    CString up(s);
    up.MakeUpper();
    EXPECT_EQ(up, CString("A\xC1\xD1\x8A\x8C\x8E\x9F\xF7Z"));
    up.MakeLower();
    EXPECT_EQ(up, s);
    EXPECT_EQ(CString("SALA \xD1").CompareNoCase("sala \xF1"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
}

TEST(CString, EditingMembers)
{
    CString s("  uno dos  ");
    s.Trim();
    EXPECT_EQ(s, "uno dos");
    EXPECT_EQ(s.Replace("o", "oo"), 2);
    EXPECT_EQ(s, "unoo doos");
    EXPECT_EQ(s.Remove('o'), 4);
    EXPECT_EQ(s, "un ds");
    s.Insert(2, 'X');
    s.Delete(0, 1);
    EXPECT_EQ(s, "nX ds");
    CString sum = CString("a") + "b" + 'c' + CString("d");
    EXPECT_EQ(sum, "abcd");
    char* buf = sum.GetBuffer(10);
    // ReleaseBuffer takes the new length from the terminator, here at index 2.
    buf[2] = 0;
    sum.ReleaseBuffer();
    EXPECT_EQ(sum, "ab");
}

TEST(CString, FormatIsLocaleIndependent)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "es_ES.UTF-8")) GTEST_SKIP() << "es_ES.UTF-8 locale missing";
    CString s;
    // This locale's decimal comma would give "2,35".
    s.Format("%.2f;%d;%s", 2.345 + 0.005, 7, "x");
    EXPECT_EQ(s, "2.35;7;x");
    EXPECT_EQ(pv::FormatDouble(-0.5, 1), "-0.5");
    EXPECT_DOUBLE_EQ(pv::ParseDouble(" 2.35xyz"), 2.35);
    EXPECT_DOUBLE_EQ(pv::ParseDouble("2,35"), 2.0);
    EXPECT_EQ(pv::ParseInt("  42abc"), 42);
    EXPECT_EQ(pv::ParseInt("99999999999"), 2147483647);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(CString, Every1252ByteSurvivesTheUnicodeRoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b) all += char(b);
    CString s(all);
    QString u = s.ToUnicode();
    ASSERT_EQ(u.size(), 255);
    EXPECT_EQ(u[0x80 - 1], QChar(0x20AC));
    // Windows-1252 assigns these five bytes no character, so they keep their own value to survive
    // the way back.
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(u[b - 1].unicode(), b);
    EXPECT_EQ(CString::FromUnicode(u), s);
    EXPECT_EQ(CString::FromUnicode(QString::fromUtf8("\xE2\x82\xAC \xE4\xB8\xAD")), "\x80 ?");
}
