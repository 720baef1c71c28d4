// The outline exchange file (.tk3): a room's outline, its arcs and its two heights
// as fixed-width number fields, lengths in centimetres, heights in metres.
#pragma once

#include <string>
#include <vector>

struct OutlineFileData {
    std::vector<double> outline;  // four doubles per vertex, stored closed
    std::vector<double> arcs;     // centre x, y, through-point x, y per arc
    double roomHeight = 0.0;
    double workPlaneHeight = 0.0;
};

// The file's bytes; false when a number does not fit its field or an arc number names
// no arc.
bool FormatOutlineFile(const OutlineFileData& data, std::string& bytes);
// True with data filled when the bytes are a whole, well-formed file; data is left
// alone otherwise. Arcs are numbered 1, 2, 3... in wall order; vertex 0 holds 0.
bool ParseOutlineFile(const std::string& bytes, OutlineFileData& data);

// The same on files, answering 0 or the language text of the refusal: 49 the file
// cannot be read, 71 it is no outline file, 423 the outline does not fit the file's
// fields or the file could not be written (an old file stays as it was).
int ReadOutlineFile(const char* path, OutlineFileData& data);
int WriteOutlineFile(const char* path, const OutlineFileData& data);
