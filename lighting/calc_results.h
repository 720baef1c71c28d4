// Reads one point set of a room's result files back (floor grid, one route or
// the control points) and works out its minimum, maximum and mean.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

class CRoom;
class CProject;

class CCalcResults {
public:
    // Kinds of point set.
    enum { kindGrid = 0, kindRoute = 1, kindControlPoints = 2 };

    CCalcResults() = default;
    virtual ~CCalcResults() = default;

    // 1 when the set was read; 0 when a file is missing, shorter than its point
    // count, or the counts are impossible (the values then stay as they were).
    // Inside each column the values are held in reverse order (the grid value of
    // column j, row k at j x N + N - 1 - k); unreached points take the minimum of
    // the reached ones.
    int ReadResultFile(int index, int kind);
    // The same for the bytes of "puntos.dat", the set's value file and its flag
    // file; kind alone chooses the counts that apply.
    int ParseResultSet(int kind, const std::string& counts, const std::string& values, const std::string& flags);

    std::vector<double> m_values;
    std::vector<BYTE> m_flags;      // 1: no luminaire reached the point
    CString m_folder;               // the room's result folder, no trailing separator
    CRoom* m_room = nullptr;
    int m_verticalDirection = 1;    // 1 y grows downwards, -1 upwards
    double m_maximum = 0.0;
    double m_minimum = 0.0;
    double m_mean = 0.0;
    double m_reachedCount = 0.0;
    double m_extentX = 0.0;
    double m_extentY = 0.0;
    int m_showLuminaires = 1;
    int m_showObjects = 1;
    int m_columns = 0;
    int m_rows = 0;
    CProject* m_project = nullptr;
};
