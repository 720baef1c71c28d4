// "Preferencias.dat": the language, the four recent project files and the stored
// report switches, kept between runs in the program folder.
#pragma once

#include "platform/cstring.h"

#include <string>

constexpr int kRecentFileCount = 4;
constexpr int kReportOptionCount = 14;
constexpr int kStoredReportOptions = 13;   // the last switch lives only in the view

struct PreferenceValues {
    int language = 0;
    CString recent[kRecentFileCount];
    int reportOptions[kReportOptionCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
};

// Reads what the bytes hold into the values; what lies after an early end keeps its
// value. TRUE when the language line was there.
BOOL ParsePreferences(const std::string& bytes, PreferenceValues& values);
std::string SerializePreferences(const PreferenceValues& values);

// FALSE (values untouched) when the file cannot be read; languageRead as ParsePreferences.
BOOL ReadPreferencesFile(const char* path, PreferenceValues& values, BOOL& languageRead);
BOOL WritePreferencesFile(const char* path, const PreferenceValues& values);

// Moves entry `position` to the front, or with -1 puts `path` in front of the others.
void AddRecentFile(CString recent[kRecentFileCount], int position, const CString& path);
// Index of the last entry equal to path (case-sensitive), or -1.
int FindRecentFile(const CString recent[kRecentFileCount], const CString& path);
// The part after the last backslash or slash; the whole path when there is none.
CString FileNameOf(const CString& path);
