/*
 * Builds the project summary and converts dates, file names and extensions between their stored
 * and shown forms. The functions keep no state; labels come from the current language through
 * KPWT.
 */
#include "shell/project_text.h"

#include "lib/KPWDLL.h"
#include "shell/preferences.h"


CString BuildProjectText(const ProjectProperties& p)
{
    // (language text of the label, index of the property)
    static const int order[9][2] = {{1, 0}, {7, 1}, {8, 2}, {10, 4}, {11, 5}, {9, 3}, {12, 6}, {13, 7}, {14, 8}};
    CString text;
    for (int i = 0; i < 9; ++i) {
        text += KPWT(order[i][0]);
        if (i == 0) text += ":";
        text += "\r\n  " + p[size_t(order[i][1])] + "\r\n";
    }
    return text;
}

namespace {

int DaysInMonth(int month, int year)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Century years are leap only when divisible by 400: February has 28 days in 1900 and 29 in
    // 2000.
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

BOOL ParseProjectDate(const CString& text, ProjectDate& date)
{
    if (text.GetLength() != 10) return FALSE;
    ProjectDate r{pv::ParseInt(text.Mid(0, 2)), pv::ParseInt(text.Mid(3, 2)), pv::ParseInt(text.Mid(6))};
    // The month is checked before DaysInMonth uses it as an array index.
    if (r.year < 1 || r.month < 1 || r.month > 12 || r.day < 1 || r.day > DaysInMonth(r.month, r.year))
        return FALSE;
    // The caller's date is written only on success.
    date = r;
    return TRUE;
}

CString FormatProjectDate(const ProjectDate& date)
{
    CString s;
    s.Format("%02d/%02d/%04d", date.day, date.month, date.year);
    return s;
}

BOOL HasProjectExtension(const CString& fileName)
{
    CString lower(fileName);
    lower.MakeLower();
    // The copy is lowered, so "HALL.PRO" matches too.
    return lower.Right(4) == ".pro";
}

CString ProjectNameOf(const CString& path)
{
    CString name = FileNameOf(path);
    name.MakeUpper();
    return name;
}
