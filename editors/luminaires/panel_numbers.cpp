/*
 * Reads panel texts into numbers and writes numbers and counts as texts. Both readers rewrite what
 * they read and then parse the rewritten text, so the value a step works with is the one the panel
 * shows.
 */
#include "editors/luminaires/panel_numbers.h"

#include <cmath>

#include "roomview/color_edit.h"

namespace {

// The added digit tells a typed zero from a text without a number: "0.0" becomes "0.01", which is
// not 0.
bool HoldsNoNumber(double value, double withOne)
{
    return value == 0.0 && withOne == 0.0;
}

// The number of conversions in a printf format, and whether every one is a plain integer.
bool HasOneIntegerConversion(const char* s)
{
    int conversions = 0;
    for (; *s; ++s) {
        if (*s != '%') continue;
        ++s;
        if (*s == '%') continue;
        while (*s == '-' || *s == '+' || *s == ' ' || *s == '0' || *s == '#') ++s;
        while (*s >= '0' && *s <= '9') ++s;
        // A "%" at the very end stops here on the terminating zero, before the loop could step
        // past it. "%5d" passes; "%ld" and "%s" do not.
        if (*s != 'd' && *s != 'i') return false;
        ++conversions;
    }
    return conversions == 1;
}

}  // namespace

CString PanelNumberText(double value, int decimals)
{
    return pv::FormatDouble(value, decimals);
}

CString PanelCountText(int value)
{
    CString s;
    s.Format("%d", value);
    return s;
}

PanelNumber ReadPanelNumber(const CString& text, int decimals)
{
    PanelNumber n;
    double first = LeadingDecimal(text);
    n.isNumber = !HoldsNoNumber(first, LeadingDecimal(text + "1"));
    n.text = PanelNumberText(first, decimals);
    n.value = LeadingDecimal(n.text);
    return n;
}

PanelCount ReadPanelCount(const CString& text)
{
    PanelCount n;
    int first = pv::ParseInt(text);
    n.isNumber = !HoldsNoNumber(first, pv::ParseInt(text + "1"));
    n.text = PanelCountText(first);
    n.value = pv::ParseInt(n.text);
    return n;
}

CString FormatCountText(const CString& format, int count)
{
    CString s;
    if (HasOneIntegerConversion(format)) {
        s.Format(format, count);
        return s;
    }
    // The text goes in as an argument, so its percent signs are not interpreted.
    s.Format("%s %d", static_cast<const char*>(format), count);
    return s;
}
