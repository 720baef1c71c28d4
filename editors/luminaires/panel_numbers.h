// Numbers typed into the side panel of the luminaire layout: read as the C library's
// atof and atoi read them, rewritten in the step's format and read back from that text.
// Words such as "inf" or "nan" and hexadecimal are no number.
#pragma once

#include "platform/cstring.h"

struct PanelNumber {
    double value = 0.0;
    bool isNumber = false;  // FALSE: the text holds no number
    CString text;           // the text rewritten
};
struct PanelCount {
    int value = 0;
    bool isNumber = false;
    CString text;
};

// A text holds no number when it and the text with "1" appended both read as 0, so an
// empty text is a valid 0 and "abc" none. decimals: 2 for positions, heights and the
// radius, 3 for spacings, 0 for circle angles.
PanelNumber ReadPanelNumber(const CString& text, int decimals);
PanelCount ReadPanelCount(const CString& text);
// The texts the panel shows for a value.
CString PanelNumberText(double value, int decimals);
CString PanelCountText(int value);

// A language text meant as a format with one count: used as the format only when its
// sole conversion is one %d (or %i), "%%" aside; otherwise the text stays as written and
// the count follows it after a blank.
CString FormatCountText(const CString& format, int count);
