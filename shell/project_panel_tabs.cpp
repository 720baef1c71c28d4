/*
 * Works out which tabs fit between left and right when the row starts at tab first. Adding,
 * showing and scrolling end in UpdateLast, so last follows first; whoever moves left or right must
 * call it too.
 */
#include "shell/project_panel_tabs.h"

void TabStrip::Add(const CString& name, int width)
{
    names.push_back(name);
    widths.push_back(width);
    if (first == -1) first = 0;
    UpdateLast();
}

void TabStrip::Clear()
{
    names.clear();
    widths.clear();
    first = last = current = -1;
}

int TabStrip::LastVisible() const
{
    if (first < 0 || first >= int(widths.size())) return -1;
    int visible = first;
    long long x = left;
    for (int i = first + 1; i < int(widths.size()); ++i) {
        x += widths[size_t(i - 1)];
        // With left 0, right 100 and widths 60, 30 and 40, the third tab starts at 90 and counts
        // as visible, though cut off.
        if (x >= right) break;
        visible = i;
    }
    return visible;
}

int TabStrip::TabAt(int x) const
{
    if (first < 0) return -1;
    long long x0 = left;
    for (int i = first; i <= last && i < int(widths.size()); ++i) {
        if (x0 < x && x <= x0 + widths[size_t(i)]) return i;
        x0 += widths[size_t(i)];
    }
    return -1;
}

int TabStrip::FirstShowing(int tab) const
{
    // A tab before first changes nothing.
    if (first < 0 || tab < first || tab >= int(widths.size())) return first;
    int shown = first;
    // For the third of those tabs the edge is 130; dropping the first leaves 70, so the answer is
    // 1.
    long long edge = left;
    for (int i = first; i <= tab; ++i) edge += widths[size_t(i)];
    while (edge > right && shown < tab) edge -= widths[size_t(shown++)];
    return shown;
}

int TabStrip::FirstAfterRight() const
{
    if (first < 0 || first >= int(widths.size()) - 1) return first;
    long long end = left;
    for (size_t i = size_t(first); i < widths.size(); ++i) end += widths[i];
    // Moves one tab at a time, and stops once the rest fits.
    return end > right ? first + 1 : first;
}

int TabStrip::FirstAfterLeft() const
{
    return first > 0 ? first - 1 : first;
}

void TabStrip::Show(int tab)
{
    first = FirstShowing(tab);
    UpdateLast();
}

void TabStrip::ScrollRight()
{
    first = FirstAfterRight();
    UpdateLast();
}

void TabStrip::ScrollLeft()
{
    first = FirstAfterLeft();
    UpdateLast();
}
