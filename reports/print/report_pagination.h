// The report's page list: one code per page, room index x 1000000 + page kind,
// built from the report switches, the rooms' print flags and their contents.
// Element 0 of the list holds the page count, the codes follow in print order.
#pragma once

#include <vector>

#include "platform/cstring.h"

class CRoom;

// The fourteen report switches, in the order the view keeps them (1 = on).
enum ReportOption {
    optRoomData = 0,
    optModelSheets = 1,
    optCover = 2,
    optPositions = 3,
    optValues = 4,
    optIsolux = 5,
    optGreyLevels = 6,
    optRoutes = 7,
    optControlPoints = 8,
    optRoomBudget = 9,
    optGlobalBudget = 10,
    optNumberPages = 11,
    optLinkedDxf = 12,
    optValuesArea = 13,  // 0 whole room, 1 the room's zoom window
    kReportOptions = 14,
};

// Page kinds (the code modulo 1000000).
enum ReportPageKind {
    pageGlobalBudget = 99,
    pageCover = 500,
    pageRoomData = 1000,
    pageRoomBudget = 1001,
    pageModelSheet = 3000,    // + model index
    pageValues = 5000,
    pageIsolux = 6000,
    pageRoute = 7000,         // + route index
    pageControlPoints = 8000, // + sheet
    pageGreyMap = 9000,
    pageListing = 400001,     // + model index + 100 x sheet
};

constexpr int kRoomCodeFactor = 1000000;
constexpr int kListingRows = 55;
constexpr int kControlPointRows = 20;
// Model numbers 1 to 99 of a room can be told apart in the codes; later models
// get no sheet or listing.
constexpr int kReportModelLimit = 99;
// The report's own pictures (logo, banner, page background).
constexpr int kReportBitmapCount = 3;

struct ReportPage {
    int room = 0;
    int kind = 0;
};
ReportPage DecodePageCode(int code);
// A listing kind's sheet (0-based) and model index (0-based).
int ListingSheet(int kind);
int ListingModel(int kind);
bool IsListingKind(int kind);

// The project's luminaire models by name, over every room printed or not.
struct LuminaireSummary {
    std::vector<CString> models;
    std::vector<int> counts;
    std::vector<double> prices;
};
// True when one model name carries two different unit prices.
bool SummarizeLuminaires(const std::vector<CRoom>& rooms, LuminaireSummary& summary);

// Placed luminaires of the room whose model number is model + 1.
int PlacementsOfModel(const CRoom& room, int model);
// Sheets of the model's position listing.
int ListingSheetCount(const CRoom& room, int model);
// Models of the room that get their own sheets and listings.
int ReportedModelCount(const CRoom& room);

struct ReportPagination {
    std::vector<int> pageList{0};
    int imageCount = kReportBitmapCount;
    LuminaireSummary summary;
    // A model name with two prices: no global budget page was made.
    bool priceConflict = false;
    // A printed room has more models than kReportModelLimit.
    bool modelsLeftOut = false;

    int PageCount() const { return pageList.empty() ? 0 : pageList[0]; }
};

ReportPagination PaginateRooms(const std::vector<CRoom>& rooms, const int* options);
