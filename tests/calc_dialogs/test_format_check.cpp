// Language texts meant as formats are used as formats only when their conversions fit.
#include <gtest/gtest.h>

#include "lighting/dialogs/format_check.h"

// FormatNameCount fills a text only when it holds one plain %s followed by one plain %d, with %%
// allowed beside them. Other texts, such as "%d %s", stay unchanged and get the name and count
// appended.
TEST(FormatCheck, NameAndCountFormattedOnlyWhenTheTextHoldsThem)
{
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {
        {"Modelo %s: se han colocado %d luminarias.", "Modelo DL-1: se han colocado 12 luminarias."},
        {"100%% %s %d", "100% DL-1 12"},
        {"%d %s", "%d %s DL-1 12"},
        {"%s %d %s", "%s %d %s DL-1 12"},
        {"%s %n", "%s %n DL-1 12"},
        {"%s %.3d", "%s %.3d DL-1 12"},
        {"placed", "placed DL-1 12"},
        {"trailing %", "trailing % DL-1 12"},
    };
    for (const auto& c : cases) EXPECT_STREQ(FormatNameCount(c.format, "DL-1", 12), c.shown) << c.format;
}
