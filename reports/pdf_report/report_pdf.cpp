/*
 * Turns a paginated project into the images and page contents that a PDF writer asks for. The
 * constructor walks the page list once and records where each image comes from and which images
 * each page shows; image numbers are indexes into that source list. Pixels are read or rendered
 * only when Picture is called, and page bodies are drawn only in DrawPage. Both work from the same
 * document, which must stay unchanged after construction so that pages, placements and sources
 * still agree.
 */
#include "reports/pdf_report/report_pdf.h"

#include "lighting/dialogs/calc_result_pages.h"
#include "lighting/result_files.h"
#include "model/project.h"
#include "platform/file.h"
#include "reports/bmp_reader.h"
#include "reports/pdf_plan.h"
#include "reports/pdf_report/pdf_page_parts.h"

namespace {

// The first number of each placement is an index into m_sources, so these three follow the order
// in which CollectPageImages adds the files. Image y is positive downwards, while text and lines
// use negative y.
const ImagePlacement kLogo{0, 50, 0, 500, 150};
const ImagePlacement kBanner{1, 575, 25, 350, 100};
const ImagePlacement kStrip{2, 1700, 700, 300, 1500};

bool IsModelSheet(int kind)
{
    return kind >= pageModelSheet && kind < pageModelSheet + kReportModelLimit;
}

// Entry 0 of the page list is the page count, so codes start at index 1. A page outside the list
// gives -1.
int Code(const ReportDocument& doc, int page)
{
    const std::vector<int>& list = *doc.pageList;
    return page >= 1 && page < int(list.size()) ? list[size_t(page)] : -1;
}

const CRoom* RoomOf(const ReportDocument& doc, int room)
{
    return room >= 0 && room < int(doc.rooms->size()) ? &(*doc.rooms)[size_t(room)] : nullptr;
}

// The grey map's box: its lower edge on the lower edge of the room's plan.
ImagePlacement GreyMapBox(int image, const CRoom& room)
{
    // The plan drawing is needed only to compute the viewport, so it gets a content that is thrown
    // away.
    PdfContent scratch;
    PdfPlanDrawing plan(scratch, room);
    plan.SetRoomViewport(300, -2100, 1500);
    // Turns the plan's negative page y into the positive y of images. A Bottom() of -2100 gives
    // 2100, so the box starts at 600 and its lower edge meets the plan's.
    const int y0 = plan.Bottom() < 0 ? -plan.Bottom() : plan.Bottom();
    return {image, 300, y0 - 1500, 1500, 1500};
}

// The room's floor grid as a grey picture, for the whole room whatever its zoom window.
bool RenderGreyMap(const ReportDocument& doc, const CRoom& source, DibPicture& picture)
{
    // Works on a copy so that the document's room keeps its zoom flag. results points at this
    // copy, which lives as long as it does.
    CRoom room = source;
    room.m_zoom = 0;
    CCalcResultPages results;
    results.m_project = const_cast<CProject*>(doc.project);
    results.m_room = &room;
    results.m_folder = RoomResultFolder(doc.project->m_baseFolder, "Calculos", doc.projectName, room.m_name);
    if (results.ReadResultFile(0, CCalcResults::kindGrid) != 1) return false;
    const int side = CCalcResultPages::kGreyMapSide;
    picture.bits = 8;
    picture.width = picture.height = side;
    // The buffer must have its full size before rendering, because RenderGreyMapDib writes
    // straight into it.
    picture.rows.assign(size_t(DibRowBytes(8, side) * side), 0);
    picture.palette.resize(256);
    // Palette entry v is grey v, so each sample byte is its own grey level.
    for (int v = 0; v < 256; ++v) picture.palette[size_t(v)] = {uint8_t(v), uint8_t(v), uint8_t(v)};
    results.RenderGreyMapDib(nullptr, 0, picture.rows.data());
    return true;
}

}  // namespace

// Counts from the page list alone, without building a report. The kinds tested here must stay the
// ones for which CollectPageImages adds a source.
int ReportImageCount(const std::vector<int>& pageList)
{
    int count = kReportBitmapCount;
    for (size_t i = 1; i < pageList.size(); ++i) {
        const int kind = DecodePageCode(pageList[i]).kind;
        if (IsModelSheet(kind) || kind == pageGreyMap) ++count;
    }
    return count;
}

ReportPdf::ReportPdf(const ReportDocument& doc) : m_doc(doc)
{
    CollectPageImages();
}

int ReportPdf::PageCount()
{
    return int(m_placements.size());
}

void ReportPdf::CollectPageImages()
{
    const CString base = m_doc.project->m_baseFolder;
    for (const char* name : {"\\Logo1.bmp", "\\Vuvod.bmp", "\\Back.bmp"}) m_sources.push_back({base + name, -1, 1});
    // The stated count is cut to the entries present: a list of 5, a, b gives 2 pages, and an
    // empty list gives none.
    const int pages = m_doc.pageList->empty() ? 0 : std::min((*m_doc.pageList)[0], int(m_doc.pageList->size()) - 1);
    for (int i = 1; i <= pages; ++i) {
        const ReportPage page = DecodePageCode(Code(m_doc, i));
        std::vector<ImagePlacement> placements{kLogo, kBanner};
        if (page.kind != pageCover) placements.push_back(kStrip);
        const CRoom* room = Code(m_doc, i) == pageGlobalBudget ? nullptr : RoomOf(m_doc, page.room);
        // Taken before the push below, so it is the index the new source will get.
        const int image = int(m_sources.size());
        if (IsModelSheet(page.kind)) {
            const int model = page.kind - pageModelSheet;
            CString photo;
            if (room && model < int(room->m_models.size()))
                photo = base + CRoom::GetDataFolderName() + "Fotos\\" + room->m_models[size_t(model)].FOTO;
            m_sources.push_back({photo, -1, 1});  // no photo: the placeholder
            placements.push_back({image, 1100, 1040, 550, 550});
        } else if (page.kind == pageGreyMap) {
            // An empty path with a room number marks a grey map, which Picture renders on request.
            m_sources.push_back({CString(), page.room, 0});
            placements.push_back(room ? GreyMapBox(image, *room) : ImagePlacement{image, 300, 600, 1500, 1500});
        }
        m_placements.push_back(placements);
    }
}

// Loads a file when the source has a path, otherwise renders the grey map of its room. A model
// sheet without a photo has neither path nor room and returns false. fit is set before loading, so
// it holds even when the picture fails.
bool ReportPdf::Picture(int image, DibPicture& picture, int& fit)
{
    if (image < 0 || image >= int(m_sources.size())) return false;
    const ImageSource& source = m_sources[size_t(image)];
    fit = source.fit;
    if (!source.path.IsEmpty())
        return ReadBmpFile(pv::ResolvePath(source.path).c_str(), picture) == BmpResult::ok;
    const CRoom* room = RoomOf(m_doc, source.room);
    return room && RenderGreyMap(m_doc, *room, picture);
}

std::vector<ImagePlacement> ReportPdf::Placements(int page)
{
    return page >= 1 && page <= int(m_placements.size()) ? m_placements[size_t(page - 1)] : std::vector<ImagePlacement>{};
}

void ReportPdf::DrawPage(int page, PdfContent& content)
{
    const int code = Code(m_doc, page);
    PdfPageDraw draw;
    draw.content = &content;
    draw.doc = &m_doc;
    const ReportPage decoded = DecodePageCode(code);
    draw.kind = decoded.kind;
    draw.roomIndex = decoded.room;
    const CRoom* room = code == pageGlobalBudget ? nullptr : RoomOf(m_doc, decoded.room);
    if (room) {
        // The page draws from its own room copy with the zoom off; roomZoom keeps the flag for the
        // values page.
        draw.room = *room;
        draw.roomZoom = room->m_zoom;
        draw.room.m_zoom = 0;
    }
    for (int i = 0; i < 5; ++i) draw.Text(kPdfSmall, 50, -150 - 35 * i, kReportFirmLines[i]);
    const CString number = PageNumberText(m_doc, code, page);
    if (!number.IsEmpty()) draw.Text(kPdfSmall, 960, -2750, number);
    content.PdfEndText();
    // A page whose room does not exist keeps the firm lines and its number but gets no body. The
    // global budget is the one kind that needs no room.
    if (!room && code != pageGlobalBudget) return;
    const int kind = draw.kind;
    if (kind == pageGlobalBudget) PdfDrawBudgetPage(draw, true);
    else if (kind == pageCover) PdfDrawCoverPage(draw);
    else if (kind == pageRoomData) PdfDrawRoomDataPage(draw);
    else if (kind == pageRoomBudget) PdfDrawBudgetPage(draw, false);
    else if (IsModelSheet(kind)) PdfDrawModelSheet(draw, kind - pageModelSheet);
    else if (IsListingKind(kind)) PdfDrawListingPage(draw, ListingModel(kind), ListingSheet(kind));
    else PdfDrawResultPage(draw);
    content.PdfEndText();
}
