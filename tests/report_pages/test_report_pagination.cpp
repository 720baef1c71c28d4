// The report's page list: which pages each printed room gets, in which order, the
// picture count and the project's luminaire summary.
#include <gtest/gtest.h>

#include <random>

#include "reports/print/report_pagination.h"
#include "tests/report_pages/report_rooms.h"

namespace {

// What every page list must satisfy, whatever the rooms.
void ExpectInvariants(const ReportPagination& p, const std::vector<CRoom>& rooms, const std::vector<int>& options)
{
    // The helper is void, so a failure here returns from it alone and the calling test goes on.
    // The next line reads entry 0, which must exist even when no page is printed: the list is then
    // {0}.
    ASSERT_FALSE(p.pageList.empty());
    // Entry 0 counts the pages, so page n sits at index n. A list of {2, 400001, 400101} has size
    // 3 and announces 2 pages.
    EXPECT_EQ(p.pageList[0], int(p.pageList.size()) - 1);
    int sheets = 0, greyMaps = 0;
    std::vector<int> seen;
    for (size_t i = 1; i < p.pageList.size(); ++i) {
        const int code = p.pageList[i];
        const ReportPage page = DecodePageCode(code);
        // A room's model sheets use the kinds from 3000 up, one for each model index, so the range
        // test catches them all where an equality would only catch the first model.
        if (page.kind >= pageModelSheet && page.kind < pageModelSheet + 1000) ++sheets;
        if (page.kind == pageGreyMap) ++greyMaps;
        // The global budget belongs to no room. Its code 99 decodes to room 0, which need not be
        // printed, so it has to be left out of this check.
        if (code != pageGlobalBudget) EXPECT_EQ(rooms[size_t(page.room)].m_print, 1) << code;
        seen.push_back(code);
    }
    // A fixed number of pictures is counted for the report, plus one for each model sheet and one
    // for each grey map page.
    EXPECT_EQ(p.imageCount, kReportBitmapCount + sheets + greyMaps);
    // Sorting brings equal codes together, as adjacent_find only compares neighbours. It works on
    // a copy, so the print order in the page list stays as it was.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two pages share a code";
    (void)options;
}

// One row of the table: rooms and switches go in, the codes come out in print order. The count is
// not written in codes, since the loop puts it in front; conflict may be omitted and is then
// false.
struct PaginationCase {
    const char* what;
    std::vector<CRoom> rooms;
    std::vector<int> options;
    std::vector<int> codes;  // the codes after the count
    bool conflict = false;
};

// The vector is taken by value, so the caller's switches stay unchanged and one base set can serve
// several rows.
std::vector<int> Without(std::vector<int> options, std::initializer_list<ReportOption> off)
{
    for (ReportOption o : off) options[size_t(o)] = 0;
    return options;
}

TEST(ReportPagination, PagesOfEachRoomInPrintOrder)
{
    const std::vector<int> all = AllOptions();
    // Of the switches still on, only the position listing leads to pages here, so the first row
    // shows the listing sheets alone.
    const std::vector<int> sheetsOnly = Without(all, {optCover, optRoomData, optRoomBudget, optGlobalBudget,
                                                      optValues, optIsolux, optGreyLevels, optRoutes,
                                                      optControlPoints, optModelSheets});
    // A code is room index * 1000000 + kind, and a listing kind is 400001 + model index + 100 *
    // sheet. Model B, index 1, with 56 placements fills one sheet of 55 and starts another: 400002
    // and 400102. The second room's 21 control points give 1008000 and 1008001. Print order is not
    // numeric order: 9000 comes before 7000, and the room budget 1001 follows the result pages.
    const std::vector<PaginationCase> cases = {
        {"55 placements make one listing sheet, 56 two",
         {ReportRoom({{"A", 55}, {"B", 56}}, 0, 0, 0)},
         sheetsOnly,
         {400001, 400002, 400102}},
        {"a model without placements gets its sheet but no listing",
         {ReportRoom({{"A", 0}, {"B", 1}}, 0, 0, 0)},
         Without(all, {optCover, optRoomData, optRoomBudget, optGlobalBudget}),
         {3000, 3001, 400002}},
        {"20 control points make one sheet, 21 two; no routes, no route page",
         {ReportRoom({}, 0, 20, 1), ReportRoom({}, 2, 21, 1)},
         Without(all, {optCover, optRoomData, optRoomBudget, optGlobalBudget, optValues, optIsolux, optGreyLevels}),
         {8000, 1007000, 1007001, 1008000, 1008001}},
        {"a room with results: every kind in order, the global budget last",
         {ReportRoom({{"A", 1}}, 1, 1, 1)},
         all,
         {500, 1000, 3000, 400001, 5000, 6000, 9000, 7000, 8000, 1001, 99}},
        {"a room without results gets no result page",
         {ReportRoom({{"A", 1}}, 1, 1, 0)},
         all,
         {500, 1000, 3000, 400001, 1001, 99}},
        {"a room not printed gets no page and its index stays in the codes of the next",
         {ReportRoom({{"A", 1}}, 0, 0, 0, 0), ReportRoom({{"A", 1}}, 0, 0, 0)},
         Without(all, {optModelSheets, optPositions}),
         {1000500, 1001000, 1001001, 99}},
        {"no printed room: no page at all, not even the global budget",
         {ReportRoom({{"A", 1}}, 0, 0, 1, 0)},
         all,
         {}},
        {"a price conflict leaves out only the global budget",
         {ReportRoom({{"A", 1, 10.0}}, 0, 0, 0), ReportRoom({{"A", 2, 12.0}}, 0, 0, 0)},
         Without(all, {optModelSheets, optPositions, optCover}),
         {1000, 1001, 1001000, 1001001},
         true},
        {"switches other than 1 count as off",
         {ReportRoom({{"A", 1}}, 0, 0, 0)},
         std::vector<int>(14, 2),
         {}},
    };
    for (const PaginationCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportPagination p = PaginateRooms(c.rooms, c.options.data());
        // The braces make a vector with one element, the page count; parentheses would make that
        // many zeros. A row without codes therefore expects {0}, not an empty list.
        std::vector<int> expected{int(c.codes.size())};
        expected.insert(expected.end(), c.codes.begin(), c.codes.end());
        EXPECT_EQ(p.pageList, expected);
        EXPECT_EQ(p.priceConflict, c.conflict);
        ExpectInvariants(p, c.rooms, c.options);
    }
}

TEST(ReportPagination, ListingSheetsComeFromThePlacementsNotTheStoredCount)
{
    CRoom room = ReportRoom({{"A", 56}}, 0, 0, 0);
    // Going by this count, 3 placements would fit on one sheet. The 56 placements need two, so the
    // expected list tells which of the two was used.
    room.m_models[0].placedCount = 3;  // a stale count
    // The vector returned by Without lives until the end of this statement, long enough for the
    // call but no longer, so its pointer must not be kept.
    const ReportPagination p = PaginateRooms({room}, Without(AllOptions(), {optCover, optRoomData, optRoomBudget,
                                                                               optGlobalBudget, optModelSheets})
                                                         .data());
    EXPECT_EQ(p.pageList, (std::vector<int>{2, 400001, 400101}));
}

TEST(ReportPagination, ListingCodesDecodeToTheirModelAndSheet)
{
    // Worked backwards, 401005 - 400001 = 1004, which gives sheet 10 and model 4. 400099 is the
    // last model index, 98, that the limit of 99 models allows.
    const struct {
        int kind, model, sheet;
    } cases[] = {{400001, 0, 0}, {400002, 1, 0}, {400102, 1, 1}, {400099, 98, 0}, {401005, 4, 10}};
    for (const auto& c : cases) {
        EXPECT_TRUE(IsListingKind(c.kind)) << c.kind;
        EXPECT_EQ(ListingModel(c.kind), c.model) << c.kind;
        EXPECT_EQ(ListingSheet(c.kind), c.sheet) << c.kind;
    }
    EXPECT_EQ(DecodePageCode(99).room, 0);
    EXPECT_EQ(DecodePageCode(2003001).room, 2);
    EXPECT_EQ(DecodePageCode(2003001).kind, 3001);
}

TEST(ReportPagination, MoreThan99ModelsCannotMakeCodesCollide)
{
    std::vector<ModelSpec> models;
    // Codes are built from the model index, so equal names do no harm here. Without a limit, index
    // 100 would get listing code 400101, which is already the second sheet of model 0.
    for (int i = 0; i < 101; ++i) models.push_back({"M", 1});
    const std::vector<CRoom> rooms{ReportRoom(models, 0, 0, 0)};
    const ReportPagination p = PaginateRooms(rooms, Without(AllOptions(), {optGlobalBudget}).data());
    EXPECT_TRUE(p.modelsLeftOut);
    // cover, data, 99 sheets, 99 listings, budget
    EXPECT_EQ(p.PageCount(), 1 + 1 + 99 + 99 + 1);
    ExpectInvariants(p, rooms, AllOptions());
    // The counterpart: one model must not raise the flag, so a flag that is simply always set
    // would fail.
    const ReportPagination fewer = PaginateRooms({ReportRoom({{"M", 1}}, 0, 0, 0)}, AllOptions().data());
    EXPECT_FALSE(fewer.modelsLeftOut);
}

TEST(ReportPagination, InvariantsHoldOverRandomProjects)
{
    // The fixed seed repeats the same projects on each run of a build, so a failing round can be
    // found again by its number.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<CRoom> rooms;
        // Zero to four rooms; a project without rooms must still give a list with its count.
        const int roomCount = int(random() % 5);
        for (int r = 0; r < roomCount; ++r) {
            std::vector<ModelSpec> models;
            // The loop draws the number of models once, at its start. Up to 129 placements reach a
            // third listing sheet, and 0 gives a model without a listing.
            for (int m = int(random() % 4); m > 0; --m) models.push_back({"M", int(random() % 130)});
            // Up to 44 control points need three sheets, and about one room in three is not
            // printed, which leaves gaps in the room indexes of the codes.
            rooms.push_back(ReportRoom(models, int(random() % 3), int(random() % 45), int(random() % 2),
                                       int(random() % 3 != 0)));
        }
        std::vector<int> options(14);
        for (int& o : options) o = int(random() % 2);
        SCOPED_TRACE(round);
        ExpectInvariants(PaginateRooms(rooms, options.data()), rooms, options);
    }
}

TEST(LuminaireSummary, OneEntryPerExactNameOverEveryRoom)
{
    const std::vector<CRoom> rooms{
        ReportRoom({{"A", 2, 10.0}, {"a", 1, 10.0}}, 0, 0, 0),
        ReportRoom({{"A ", 4, 10.0}, {"B", 3, 5.0}}, 0, 0, 0, 0),  // not printed: counted all the same
        ReportRoom({{"B", 1, 5.0}, {"A", 5, 10.0}}, 0, 0, 0),
    };
    // The same object serves all three calls below, so each call has to replace what the one
    // before left in it.
    LuminaireSummary s;
    EXPECT_FALSE(SummarizeLuminaires(rooms, s));
    // Names are compared to the letter, case and trailing blank included, and stay in the order in
    // which they first appear.
    EXPECT_EQ(s.models, (std::vector<CString>{"A", "a", "A ", "B"}));
    // A is 2 + 5 and B is 3 + 1, where the 3 comes from the room that is not printed. The three
    // vectors run in parallel by index.
    EXPECT_EQ(s.counts, (std::vector<int>{7, 1, 4, 4}));
    EXPECT_EQ(s.prices, (std::vector<double>{10.0, 10.0, 10.0, 5.0}));
    // The second price for A makes the result true, but its placements are still added: 1 + 1 = 2.
    const std::vector<CRoom> conflicting{ReportRoom({{"A", 1, 10.0}}, 0, 0, 0), ReportRoom({{"A", 1, 10.5}}, 0, 0, 0)};
    EXPECT_TRUE(SummarizeLuminaires(conflicting, s));
    EXPECT_EQ(s.counts, std::vector<int>{2});
    // With no rooms there is no conflict, and the entry left by the previous call must be gone.
    EXPECT_TRUE(SummarizeLuminaires({}, s) == false && s.models.empty());
}

}  // namespace
