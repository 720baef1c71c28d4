// The rows of the inverse calculation's results list for one finished model: a
// header beginning with "*", the floor grid, each route, each control point and an
// empty row. Built by joining texts, so a language text is never a format.
#pragma once

#include <functional>
#include <vector>

#include "lighting/calc_interface.h"
#include "model/room.h"

// room: the objectives and names of the point sets; text(n): language text n.
std::vector<CString> InverseResultRows(const InverseModelResult& result, const CRoom& room,
                                       const std::function<CString(int)>& text);

// The model block that row `row` of the list belongs to: the number of header rows
// up to it, less one (-1 when none is).
int InverseResultBlock(const std::vector<CString>& rows, int row);
