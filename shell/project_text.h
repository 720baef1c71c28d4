// Texts built from the project's properties: the summary beside the panel and the
// project date as the properties dialog reads and writes it.
#pragma once

#include "platform/cstring.h"

#include <array>

// The nine project properties in the project's member order: name, description, date,
// client, designer, company, address, phone/fax, e-mail.
using ProjectProperties = std::array<CString, 9>;

// Label, CR LF, two blanks, value, CR LF for each property, in the summary's order;
// only the first label gets a colon.
CString BuildProjectText(const ProjectProperties& properties);

struct ProjectDate {
    int day = 0, month = 0, year = 0;
};
// A "dd/mm/yyyy" text of exactly 10 characters forming a real date; FALSE otherwise.
BOOL ParseProjectDate(const CString& text, ProjectDate& date);
CString FormatProjectDate(const ProjectDate& date);

// TRUE when the file name (without folder) ends in ".pro" in any letter case.
BOOL HasProjectExtension(const CString& fileName);
// The project name used for the title and the results folders: the file name in upper case.
CString ProjectNameOf(const CString& path);
