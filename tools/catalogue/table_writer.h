// Writes a catalogue table file: every field a text field as wide as its
// longest value, the records in the given order, and one index per field
// sorted by value (bytes compared unsigned, ties in record order).
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"

// False with a message when a name or value does not fit the format.
bool WriteTableFile(const std::vector<std::string>& fields, const std::vector<std::vector<CString>>& records,
                    std::string& bytes, std::string& error);
