// Report pages drawn through Qt's PDF printer and on page images: texts where the
// page layout puts them, the frame, the plan and the pictures.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/report_pages/report_fixture.h"
#include "tests/report_pages/report_rooms.h"
#include "tests/test_files.h"
#include "tests/test_rooms.h"

namespace {

// 20 m wide, 10 m deep, with seven models (the first with 56 luminaires).
CRoom WideRoom()
{
    CRoom room = ReportRoom({{"M1", 56, 0.333}, {"M2", 3, 0.333}, {"M3", 1, 100.0}, {"M4", 0}, {"M5", 0}, {"M6", 0},
                             {"M7", 0}},
                            1, 2, 0);
    MakeRectangular(room, 20, 10);
    room.m_floorArea = 200.0;
    room.m_name = "Sala ancha";
    room.m_description = "Planta de pruebas";
    return room;
}

class ReportPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.rooms = {WideRoom()};
        f.project.m_description = "Edificio de oficinas";
        f.project.m_designer = "Ana Ruiz";
        f.project.m_date = "01/02/2025";
        doc = f.Document();
    }
    // The 1-based page of a code.
    int PageOf(int code) const
    {
        const std::vector<int>& list = f.pagination.pageList;
        for (size_t p = 1; p < list.size(); ++p)
            if (list[p] == code) return int(p);
        ADD_FAILURE() << "no page " << code;
        return 1;
    }
    const std::vector<PdfWord>& Words()
    {
        if (words.empty()) {
            PrintPdf(doc, dir.File("report.pdf"));
            words = PdfWords(dir.File("report.pdf"));
        }
        return words;
    }

    TempDir dir;
    ReportFixture f;
    ReportDocument doc;
    std::vector<PdfWord> words;
};

// Page units are tenths of a millimetre; text boxes come back from the PDF within this.
constexpr int kNear = 12;

void ExpectAt(const PdfWord* w, int x, int y, const char* what)
{
    ASSERT_NE(w, nullptr) << what;
    EXPECT_NEAR(w->x, x, kNear) << what;
    EXPECT_NEAR(w->y, y, kNear) << what;
}

TEST_F(ReportPages, TextsStandWhereTheLayoutPutsThem)
{
    const auto& w = Words();
    // Cover: title, project data, no page number.
    const int cover = PageOf(pageCover);
    ExpectAt(FindWord(w, cover, "Proyecto"), 600, -900, "title");
    ExpectAt(FindWord(w, cover, "OBRA.PRO"), 620, -1950, "project name");
    // Each value beside its label.
    ExpectAt(FindWord(w, cover, "Ana"), 620, -2260, "designer");
    ExpectAt(FindWord(w, cover, "Proyectista:"), 220, -2260, "designer's label");
    ExpectAt(FindWord(w, cover, "01/02/2025"), 620, -2220, "date");
    ExpectAt(FindWord(w, cover, "Fecha:"), 220, -2220, "date's label");
    ExpectAt(FindWord(w, cover, "Edificio"), 220, -2030, "description");
    EXPECT_EQ(PageText(w, cover).find("/" + std::to_string(f.pagination.PageCount())), std::string::npos);
    // Room data: values, model columns, page number.
    const int data = PageOf(pageRoomData);
    ExpectAt(FindWord(w, data, "200.00"), 700, -650, "floor area");
    EXPECT_NE(PageText(w, data).find("200.00 m\xc2\xb2."), std::string::npos) << "the area's unit as such";
    ExpectAt(FindWord(w, data, "M5"), 200, -970 - 4 * 40, "fifth model, first column");
    ExpectAt(FindWord(w, data, "M6"), 1050, -970, "sixth model, second column");
    ExpectAt(FindWord(w, data, "M7"), 1050, -1010, "seventh model");
    const std::string number = std::to_string(data) + "/" + std::to_string(f.pagination.PageCount());
    ExpectAt(FindWord(w, data, number), 960, -2750, "page number");
}

TEST_F(ReportPages, BudgetAddsEachAmountAsPrinted)
{
    const auto& w = Words();
    const int budget = PageOf(pageRoomBudget);
    const std::string text = PageText(w, budget);
    // 56 x 0.333 = 18.648 -> 18,65; 3 x 0.333 -> 1,00; 1 x 100 -> 100,00; the rest 0,00.
    for (const char* amount : {"18,65", "1,00", "100,00"}) EXPECT_NE(text.find(amount), std::string::npos) << amount;
    // Subtotal 119,65, tax 19,14, total 138,79; seven models still draw ten rows.
    const PdfWord* subtotal = FindWord(w, budget, "Subtotal");
    ASSERT_NE(subtotal, nullptr);
    EXPECT_NEAR(subtotal->y, -995, kNear);
    const PdfWord* value = FindWord(w, budget, "119,65");
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->y, -995, kNear);
    EXPECT_NE(FindWord(w, budget, "19,14"), nullptr);
    const PdfWord* total = FindWord(w, budget, "138,79");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->y, -1095, kNear);
}

TEST_F(ReportPages, ListingSheetsHoldTheirOwnModelsRows)
{
    const auto& w = Words();
    const int first = PageOf(pageListing), second = PageOf(pageListing + 100);
    // Row numbers are right-aligned in three places from x 200.
    ExpectAt(FindWord(w, first, "1:"), 220, -490, "first row");
    ExpectAt(FindWord(w, first, "55:"), 210, -490 - 54 * 40, "last row of the first sheet");
    EXPECT_EQ(FindWord(w, first, "56:"), nullptr);
    ExpectAt(FindWord(w, second, "56:"), 210, -490, "row 56 opens the second sheet");
    // Model 2's luminaires are interleaved with model 1's: its rows count only its own.
    const int other = PageOf(pageListing + 1);
    ExpectAt(FindWord(w, other, "3:"), 220, -490 - 2 * 40, "third luminaire of model 2");
    EXPECT_EQ(FindWord(w, other, "4:"), nullptr);
    EXPECT_NE(PageText(w, other).find("X->Y->Z"), std::string::npos);
}

bool DarkNear(const QImage& image, int x, int y)
{
    const int px = int(x / 254.0 * 100), py = int(-y / 254.0 * 100);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (qGray(image.pixel(px + dx, py + dy)) < 128) return true;
    return false;
}

int NonWhite(const QImage& image, int left, int top, int right, int bottom)
{
    int n = 0;
    for (int y = int(-top / 2.54); y < int(-bottom / 2.54); ++y)
        for (int x = int(left / 2.54); x < int(right / 2.54); ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

TEST_F(ReportPages, FramePicturesAndThePlanOfTheWholeRoom)
{
    const QImage cover = DrawPageImage(doc, PageOf(pageCover));
    const QImage data = DrawPageImage(doc, PageOf(pageRoomData));
    data.save("report_room_data.png");
    // The logo in the header, the background strip on every page but the cover.
    EXPECT_GT(NonWhite(cover, 50, 0, 550, -150), 500);
    EXPECT_EQ(NonWhite(cover, 1820, -1000, 2000, -1900), 0);
    EXPECT_GT(NonWhite(data, 1820, -700, 2000, -1200), 500);
    // The 20 x 10 m room at 70 units a metre, hanging from y -1250 to -1950.
    EXPECT_TRUE(DarkNear(data, 1100, -1250));
    EXPECT_TRUE(DarkNear(data, 1100, -1950));
    EXPECT_TRUE(DarkNear(data, 400, -1600));
    EXPECT_TRUE(DarkNear(data, 1800, -1600));
    EXPECT_FALSE(DarkNear(data, 1100, -1150));
    EXPECT_FALSE(DarkNear(data, 1100, -2050));
    // A room whose zoom window is on prints the whole room all the same and keeps its flag.
    f.rooms[0].m_zoom = 1;
    f.rooms[0].m_zoomOriginX = 2;
    f.rooms[0].m_zoomOriginY = 2;
    f.rooms[0].m_zoomSide = 3;
    EXPECT_EQ(DrawPageImage(doc, PageOf(pageRoomData)), data);
    EXPECT_EQ(f.rooms[0].m_zoom, 1);
}

TEST_F(ReportPages, MissingPicturesAreSkipped)
{
    f.project.m_baseFolder = dir.Path().c_str();
    const QImage data = DrawPageImage(doc, PageOf(pageRoomData));
    data.save("report_no_pictures.png");
    EXPECT_EQ(NonWhite(data, 50, 0, 550, -140), 0);
    EXPECT_EQ(NonWhite(data, 1820, -700, 2000, -1200), 0);
    EXPECT_TRUE(DarkNear(data, 1100, -1250));
}

TEST_F(ReportPages, NothingForNoPageAndOnlyTheFrameForAnUnknownKind)
{
    f.pagination.pageList = {2, -1, 1234};
    const QImage none = DrawPageImage(doc, 1);
    EXPECT_EQ(NonWhite(none, 0, 0, 2100, -2970), 0);
    const QImage frame = DrawPageImage(doc, 2);
    EXPECT_GT(NonWhite(frame, 50, 0, 550, -150), 500);
    EXPECT_EQ(NonWhite(frame, 100, -350, 1650, -2700), 0);
}

}  // namespace
