// The project summary, the project date and the project's file name checks.

#include <gtest/gtest.h>

#include <filesystem>

#include "lib/KPWDLL.h"
#include "shell/project_text.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Checks the pure text functions of a project: the summary built from its properties, the date
// parsed and formatted again, and the file name rules. The summary tests use numbered texts, so an
// expected T7 shows which text was fetched and where it stands. A blank property still keeps its
// line, as two spaces, and so all nine labels stay in place.
TEST(ProjectText, NewProjectIsNineLabelsWithBlankValues)
{
    pv::testing::NumberedLanguage language;
    ProjectProperties none;
    EXPECT_STREQ(BuildProjectText(none),
                 "T1:\r\n  \r\nT7\r\n  \r\nT8\r\n  \r\nT10\r\n  \r\nT11\r\n  \r\nT9\r\n  \r\nT12\r\n  \r\n"
                 "T13\r\n  \r\nT14\r\n  \r\n");
}

TEST(ProjectText, FilledPropertiesInSummaryOrder)
{
    pv::testing::NumberedLanguage language;
    // The fields are filled in the order of the struct, which differs from the summary: Client
    // comes before Designer and Company here, but after both in the text, under T9.
    ProjectProperties p = {"Name", "Desc", "05/03/2004", "Client", "Designer", "Company", "Street 1", "555", "a@b"};
    EXPECT_STREQ(BuildProjectText(p),
                 "T1:\r\n  Name\r\nT7\r\n  Desc\r\nT8\r\n  05/03/2004\r\nT10\r\n  Designer\r\nT11\r\n  Company\r\n"
                 "T9\r\n  Client\r\nT12\r\n  Street 1\r\nT13\r\n  555\r\nT14\r\n  a@b\r\n");
}

TEST(ProjectDate, ParseCases)
{
    // Day and month need two digits and the year four, and the day must exist: 29/02/2004 passes,
    // while 29/02/2100 fails because 2100 divides by 100 but not by 400.
    struct Case {
        const char* text;
        BOOL valid;
        int day, month, year;
    } cases[] = {
        {"05/03/2004", TRUE, 5, 3, 2004},  {"29/02/2004", TRUE, 29, 2, 2004}, {"31/12/1969", TRUE, 31, 12, 1969},
        {"01/01/2100", TRUE, 1, 1, 2100},  {"", FALSE, 0, 0, 0},                       {"5/3/2004", FALSE, 0, 0, 0},
        {"31/02/2004", FALSE, 0, 0, 0},             {"29/02/2100", FALSE, 0, 0, 0},             {"aa/bb/cccc", FALSE, 0, 0, 0},
        {"05/03/20045", FALSE, 0, 0, 0},            {"00/03/2004", FALSE, 0, 0, 0},             {"05/13/2004", FALSE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // No valid date holds -1, so a day still at -1 after a refusal shows that the parser left
        // it alone.
        ProjectDate d{-1, -1, -1};
        EXPECT_EQ(ParseProjectDate(c.text, d), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(d.day, c.day) << c.text;
            EXPECT_EQ(d.month, c.month) << c.text;
            EXPECT_EQ(d.year, c.year) << c.text;
            // Formatting the parsed date must give back the very same text, leading zeros
            // included.
            EXPECT_STREQ(FormatProjectDate(d), c.text);
        } else {
            EXPECT_EQ(d.day, -1) << c.text;
        }
    }
}

TEST(ProjectFileName, ExtensionAndProjectName)
{
    struct Case {
        const char* name;
        BOOL isProject;
    } cases[] = {{"x.pro", TRUE}, {"X.PRO", TRUE}, {"x.Pro", TRUE}, {"x.pr", FALSE}, {"x.proj", FALSE},
                 {"pro", FALSE},  {".pro", TRUE}};
    // The extension has to match as a whole, in any case of letters: x.proj fails and so does pro
    // without its dot, while .pro with nothing before it passes.
    for (const Case& c : cases) EXPECT_EQ(HasProjectExtension(c.name), c.isProject) << c.name;

    // Both kinds of slash end the folder part, and the name comes back in capitals with its space
    // and extension kept.
    EXPECT_STREQ(ProjectNameOf("/home/u/Obra Nueva.pro"), "OBRA NUEVA.PRO");
    EXPECT_STREQ(ProjectNameOf("C:\\P\\obra nueva.PRO"), "OBRA NUEVA.PRO");
}

}  // namespace
