// Language texts that are meant as printf formats: their conversions are checked
// before the text is used as one.
#pragma once

#include "platform/cstring.h"

// True when the format's conversions are exactly `kinds` in order, each a bare
// "%" and one letter (for instance "sd" for a %s then a %d); "%%" is no conversion.
bool HasConversions(const char* format, const char* kinds);

// The text formatted with (name, count) when it holds exactly a %s and then a %d;
// otherwise the text, the name and the count side by side.
CString FormatNameCount(const CString& format, const CString& name, int count);
