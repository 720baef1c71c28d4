// Language texts: text number n of the current language, read from an index and
// a text file named by KPWidioma.
#pragma once

#include "platform/cstring.h"

// Longest text a language file may hold; longer ones come back cut to this length.
constexpr int KPW_MAX_TEXT = 151;

// Path and base name of the current language's files, without extension.
extern CString KPWidioma;

// Text n of the current language; "" when there is none.
CString KPWT(int n);
