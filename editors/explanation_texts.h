// The editors' explanation texts: text n of the active language from the index
// (KPWidioma + ".exi", 6-digit offsets) and the texts (KPWidioma + ".exp", each
// record followed by 6 separator bytes). Files are read on every call.
#pragma once

#include <string>

#include "platform/cstring.h"

constexpr int kExplanationMaxLength = 1024;

// Empty for a missing file, a number beyond the index or a record shorter than its
// separator; a longer text is cut to its first 1024 bytes.
CString ReadExplanationText(int n);
CString ReadExplanationText(const CString& basePath, int n);
// The same on the two files' bytes.
CString ExplanationTextOf(const std::string& index, const std::string& texts, int n);
