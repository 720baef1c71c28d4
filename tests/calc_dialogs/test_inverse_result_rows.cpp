// The rows of a finished model: texts joined, never used as formats; sets that
// light does not reach; the block a row belongs to.
#include <gtest/gtest.h>

#include "lighting/dialogs/inverse_result_rows.h"
#include "tests/test_rooms.h"

namespace {

// InverseResultRows turns a finished model into text rows: a header, one row for each set of
// points and an empty row. InverseResultBlock leads from a chosen row back to its model. The first
// test feeds it made-up statistics from Stats, the second plain rows.
CalcSetStats Stats(int reached, double minimum, double maximum, double mean)
{
    CalcSetStats s;
    s.reachedCount = s.reachedPoints = reached;
    s.minimum = minimum;
    s.maximum = maximum;
    s.mean = mean;
    return s;
}

TEST(InverseResultRows, TextsAreJoinedAsTheyAre)
{
    CRoom room = SquareRoom(4);
    room.m_targetRoom = 1;
    room.m_routes.push_back(Route("R1", {{0.5, 1, 0}, {3.5, 1, 0}}));
    room.m_routes.push_back(Route("R2", {{0.5, 2, 0}, {3.5, 2, 0}}));
    room.m_routes[0].requiredIlluminance = 1;
    room.m_controlPoints.push_back(Control("CP", {1, 1, 1}, {0, 0, 1}));
    room.m_controlPoints.push_back(Control("CP2", {2, 1, 1}, {0, 0, 1}));
    room.m_controlPoints[0].requiredIlluminance = 5;
    InverseModelResult result;
    result.model.MODELO = "DL-%s";
    result.model.FLUJO = 123.456;
    result.layout.resize(4);
    // The order is floor, routes, control points, as the rows are written. A set with no reached
    // points keeps 1e30 as its minimum, which must never be shown.
    result.stats.sets = {Stats(16, 0, 4, 2), Stats(10, 1.5, 3, 2.25), Stats(0, 1e30, 0, 0), Stats(1, 6.5, 6.5, 6.5),
                         Stats(0, 1e30, 0, 0)};
    // Texts holding conversions stay as they are.
    const auto text = [](int n) {
        CString s;
        // Number 255 becomes "%d255", a text that would go wrong if used as a format.
        s.Format("%%d%d", n);
        return s;
    };
    const std::vector<CString> rows = InverseResultRows(result, room, text);
    // The last figure is maximum over minimum: 3.00 / 1.50 gives 2.0 for R1. The floor's minimum
    // is 0, so a dash replaces the division.
    const std::vector<CString> expected = {
        "* DL-%s: (123.46 lm)  4 luminarias",
        "%d255: (%d287=1.00 lx) %d275: 0.00 lx. %d274: 4.00 lx. %d276: 2.00 lx.%d274/%d275: -",
        "R1: (%d287=1.00 lx) %d275: 1.50 lx. %d274: 3.00 lx. %d276: 2.25 lx. %d274/%d275: 2.0",
        "R2 : -",
        "CP: (o=5.00 lx) E: 6.50 lx.",
        "CP2 : -",
        "",
    };
    EXPECT_EQ(rows, expected);
    result.stats.sets[0] = Stats(0, 1e30, 0, 0);
    EXPECT_EQ(InverseResultRows(result, room, text)[1], "%d255: - ");
}

TEST(InverseResultRows, EveryRowOfABlockChoosesItsModel)
{
    const std::vector<CString> rows = {"* A", "floor", "", "* B", "floor", "route", ""};
    // The empty row still belongs to the block above it.
    const int blocks[] = {0, 0, 0, 1, 1, 1, 1};
    for (int row = 0; row < int(rows.size()); ++row) EXPECT_EQ(InverseResultBlock(rows, row), blocks[row]) << row;
    // A row before the first header has no model.
    EXPECT_EQ(InverseResultBlock({"floor", "* A"}, 0), -1);
}

}  // namespace
