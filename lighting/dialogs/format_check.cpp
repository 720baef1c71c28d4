/*
 * Compares a format's conversion letters with an expected list, so that a text whose arguments
 * would not match is joined instead of formatted.
 */
#include "lighting/dialogs/format_check.h"

#include <string>

bool HasConversions(const char* format, const char* kinds)
{
    std::string found;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        if (*p == '\0')
            return false;
        // Takes the character right after "%": "%5d" adds "5", which does not match "d".
        found += *p;
    }
    return found == kinds;
}

CString FormatNameCount(const CString& format, const CString& name, int count)
{
    CString text;
    if (HasConversions(format, "sd")) {
        text.Format(format, static_cast<const char*>(name), count);
    } else {
        text.Format("%d", count);
        text = format + " " + name + " " + text;
    }
    return text;
}
