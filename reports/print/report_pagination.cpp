/*
 * Turns the switches and room contents into the list of page codes, and takes such codes apart
 * again. PaginateRooms walks the rooms flagged for printing, AppendRoomPages adds the codes of
 * each, and the global budget comes last, if its prices agree. The same counting functions decide
 * how many sheets a listing gets, so changing a row limit changes the page list with it. The
 * encoding here and the decoding functions must be changed together.
 */
#include "reports/print/report_pagination.h"

#include <algorithm>

#include "model/room.h"

namespace {

bool On(const int* options, ReportOption option)
{
    return options[option] == 1;
}

int SheetsFor(int count, int perSheet)
{
    // Rounds up: 56 rows at 55 per sheet make 2 sheets, and 0 rows make none.
    return (count + perSheet - 1) / perSheet;
}

// The codes of one printed room, in print order.
void AppendRoomPages(const CRoom& room, int roomIndex, const int* options, ReportPagination& out)
{
    std::vector<int>& list = out.pageList;
    const int base = kRoomCodeFactor * roomIndex;
    const int models = ReportedModelCount(room);
    if (On(options, optCover)) list.push_back(base + pageCover);
    if (On(options, optRoomData)) list.push_back(base + pageRoomData);
    if (On(options, optModelSheets)) {
        for (int k = 0; k < models; ++k) list.push_back(base + pageModelSheet + k);
        // Each model sheet is counted as one more image.
        out.imageCount += models;
    }
    if (On(options, optPositions))
        for (int m = 0; m < models; ++m)
            for (int s = 0; s < ListingSheetCount(room, m); ++s) list.push_back(base + pageListing + m + 100 * s);
    // Result pages are listed only for a room whose m_results is 1, whatever the switches say.
    if (room.m_results == 1) {
        if (On(options, optValues)) list.push_back(base + pageValues);
        if (On(options, optIsolux)) list.push_back(base + pageIsolux);
        if (On(options, optGreyLevels)) {
            list.push_back(base + pageGreyMap);
            out.imageCount += 1;
        }
        if (On(options, optRoutes))
            for (int r = 0; r < int(room.m_routes.size()); ++r) list.push_back(base + pageRoute + r);
        if (On(options, optControlPoints))
            for (int s = 0; s < SheetsFor(int(room.m_controlPoints.size()), kControlPointRows); ++s)
                list.push_back(base + pageControlPoints + s);
    }
    if (On(options, optRoomBudget)) list.push_back(base + pageRoomBudget);
    // Uses the full model count, since ReportedModelCount is already capped and could not show the
    // excess.
    if (int(room.m_models.size()) > kReportModelLimit &&
        (On(options, optModelSheets) || On(options, optPositions)))
        out.modelsLeftOut = true;
}

}  // namespace

ReportPage DecodePageCode(int code)
{
    // Code 2003001 gives room 2 and kind 3001, the sheet of model index 1. The global budget's
    // bare 99 decodes as room 0, but no room page uses that kind.
    return {code / kRoomCodeFactor, code % kRoomCodeFactor};
}

bool IsListingKind(int kind)
{
    // The remainder test rejects 400100, which would be model index 99 on sheet 0.
    return kind >= pageListing && kind < kRoomCodeFactor && (kind - pageListing) % 100 < kReportModelLimit;
}

int ListingSheet(int kind)
{
    // 400213 / 100 is 4002, hence sheet 2.
    return kind / 100 - 4000;
}

int ListingModel(int kind)
{
    // 400213 % 100 is 13, hence model index 12.
    return kind % 100 - 1;
}

int PlacementsOfModel(const CRoom& room, int model)
{
    return int(std::count_if(room.m_placements.begin(), room.m_placements.end(),
                             [model](const LuminairePlacement& p) { return p.modelNumber == model + 1; }));
}

int ListingSheetCount(const CRoom& room, int model)
{
    return SheetsFor(PlacementsOfModel(room, model), kListingRows);
}

int ReportedModelCount(const CRoom& room)
{
    return std::min(int(room.m_models.size()), kReportModelLimit);
}

bool SummarizeLuminaires(const std::vector<CRoom>& rooms, LuminaireSummary& summary)
{
    summary = LuminaireSummary();
    struct Entry {
        const LuminaireModel* model;
        bool taken;
    };
    std::vector<Entry> walk;
    for (const CRoom& room : rooms)
        for (const LuminaireModel& model : room.m_models) walk.push_back({&model, false});
    bool conflict = false;
    // Each name is summed at its first appearance and later matches are marked taken, so the
    // summary keeps first-seen order and the first price. A model placed 3 times at 10.0 and 2
    // times at 12.0 yields count 5, price 10.0 and a conflict.
    for (size_t i = 0; i < walk.size(); ++i) {
        if (walk[i].taken) continue;
        const LuminaireModel& first = *walk[i].model;
        walk[i].taken = true;
        int count = first.placedCount;
        for (size_t j = i + 1; j < walk.size(); ++j) {
            const LuminaireModel& other = *walk[j].model;
            if (walk[j].taken || other.MODELO != first.MODELO) continue;
            walk[j].taken = true;
            count += other.placedCount;
            if (other.PRECIO != first.PRECIO) conflict = true;
        }
        summary.models.push_back(first.MODELO);
        summary.counts.push_back(count);
        summary.prices.push_back(first.PRECIO);
    }
    return conflict;
}

ReportPagination PaginateRooms(const std::vector<CRoom>& rooms, const int* options)
{
    ReportPagination out;
    int printed = 0;
    for (int i = 0; i < int(rooms.size()); ++i) {
        if (rooms[size_t(i)].m_print != 1) continue;
        ++printed;
        // Passes the index among all rooms, not among printed ones, because drawing uses it to
        // look up the room.
        AppendRoomPages(rooms[size_t(i)], i, options, out);
    }
    // With no printed room or the switch off, the summary stays empty.
    if (printed > 0 && On(options, optGlobalBudget)) {
        out.priceConflict = SummarizeLuminaires(rooms, out.summary);
        if (!out.priceConflict) out.pageList.push_back(pageGlobalBudget);
    }
    // Runs after the last push_back; the 1 taken off is this slot itself.
    out.pageList[0] = int(out.pageList.size()) - 1;
    return out;
}
