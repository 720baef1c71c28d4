// One strip of the project panel's tabs as a value: the tabs' names and pixel
// widths, the visible range and the current tab, worked out without a window.
#pragma once

#include <vector>

#include "platform/cstring.h"

// The tabs start at x = left; a tab is visible while its left edge lies left of right.
struct TabStrip {
    std::vector<CString> names;
    std::vector<int> widths;
    int first = -1;  // the first visible tab; -1 while the strip is empty
    int last = -1;   // the last visible tab; -1 while the strip is empty
    int current = -1;
    int left = 0;
    int right = 0;

    // Appends a tab; the first tab added becomes the first visible one.
    void Add(const CString& name, int width);
    // No tabs and no current tab; the strip keeps its place.
    void Clear();

    int LastVisible() const;
    // The visible tab under x, or -1.
    int TabAt(int x) const;
    // The first visible tab after scrolling until tab ends inside the strip (never past tab).
    int FirstShowing(int tab) const;
    // The first visible tab after ">": one on when the rest does not fit and first is not the last tab.
    int FirstAfterRight() const;
    // The first visible tab after "<".
    int FirstAfterLeft() const;

    void UpdateLast() { last = LastVisible(); }
    // Scrolls until tab is whole inside the strip, as far as it can.
    void Show(int tab);
    void ScrollRight();
    void ScrollLeft();
};
