// The project panel as a user works it: tabs, pages, the zoom window, the popup.
#include <QFile>

#include "platform/file.h"
#include "platform/testhooks.h"
#include "resources/command_ids.h"
#include "tests/panel/panel_fixture.h"
#include "tests/test_rooms.h"

namespace {

COLORREF PixelOf(const QImage& image, int x, int y)
{
    QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Pixels of the colour inside the rectangle.
int Count(const QImage& image, const RECT& r, COLORREF colour)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += PixelOf(image, x, y) == colour;
    return n;
}

std::vector<CRoom> ThreeRooms()
{
    std::vector<CRoom> rooms(3);
    rooms[0] = LShapedRoom();
    rooms[0].m_name = "Planta baja";
    rooms[1].m_name = "Oficina";
    rooms[2].m_name = "Almacen";
    return rooms;
}

TEST_F(PanelTest, RoomAndPageTabsAsTheUserClicksThem)
{
    Show(ThreeRooms());
    ASSERT_EQ(panel.PageTabs().names, (std::vector<CString>{"T3", "T25", "T24"}));
    EXPECT_EQ(panel.PageTabs().current, 0);

    ClickPageTab(PagePlan);
    EXPECT_EQ(panel.PageTabs().current, 1);
    ClickRoomTab(1);
    EXPECT_EQ(panel.CurrentRoomIndex(), 1);
    EXPECT_EQ(panel.PageTabs().current, 0) << "a new room starts on its data page";
    EXPECT_EQ(panel.RoomWindow().Room(), &panel.Rooms()[1]);

    // Clicking the current room's tab rebuilds nothing: the page chosen stays.
    ClickPageTab(PagePlan);
    ClickRoomTab(1);
    EXPECT_EQ(panel.PageTabs().current, 1);

    ClickPageTab(Page3D);
    EXPECT_EQ(panel.PageTabs().current, 2);
    Picture();
    EXPECT_TRUE(panel.RoomWindow().IsWindowVisible()) << "the 3D window shows on its page";
    ClickPageTab(PageRoomData);
    Picture();
    EXPECT_FALSE(panel.RoomWindow().IsWindowVisible()) << "and only there";
}

TEST_F(PanelTest, PagesAsDrawn)
{
    Show(ThreeRooms());
    const RECT box = panel.Layout().drawingBox;
    // The data page writes text only; the plan page draws the room in the drawing box.
    QImage data = Picture();
    EXPECT_GT(Count(data, panel.Layout().viewSquare, RGB(0, 0, 0)), 200);
    EXPECT_EQ(Count(data, RECT{box.left, box.bottom - 2, box.right, box.bottom + 1}, RGB(0, 0, 0)), 0);
    ClickPageTab(PagePlan);
    QImage plan = Picture();
    plan.save("panel_plan.png");
    // The L room is 12 m wide: its south wall runs along the box's bottom edge.
    EXPECT_GT(Count(plan, RECT{box.left, box.bottom - 1, box.right, box.bottom + 1}, RGB(0, 0, 0)), 300);
    // The luminaires in red (pen 7), the route in blue (pen 18) and the door in green (pen 1).
    EXPECT_GT(Count(plan, box, RGB(255, 0, 0)), 20);
    EXPECT_GT(Count(plan, box, RGB(0, 0, 255)), 20);
    EXPECT_GT(Count(plan, box, RGB(0, 128, 0)), 10);
    // The current tab is white and the others on the button face.
    const PanelLayout& l = panel.Layout();
    const std::vector<int>& roomTabWidths = panel.RoomTabs().widths;
    int planTab = l.pageRightButtonRect.right + 1 + panel.PageTabs().widths[0];
    EXPECT_EQ(PixelOf(plan, planTab + 4, l.pageTabFrameRect.top + 12), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(plan, l.pageRightButtonRect.right + 5, l.pageTabFrameRect.top + 12),
              GetSysColor(COLOR_BTNFACE));
    // The current room's tab opens into the frame: no line under it, while the next has one.
    int firstTab = l.roomRightButtonRect.right + 1;
    EXPECT_EQ(PixelOf(plan, firstTab + roomTabWidths[0] / 2, l.pageFrameRect.top), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(plan, firstTab + roomTabWidths[0] + roomTabWidths[1] / 2, l.pageFrameRect.top),
              RGB(0, 0, 0));
}

TEST_F(PanelTest, NothingOfThePagesBeforeTheViewIsReady)
{
    Show(ThreeRooms());
    panel.SetReady(false);
    ClickPageTab(PagePlan);
    QImage image = Picture();
    EXPECT_EQ(Count(image, panel.Layout().drawingBox, RGB(0, 0, 0)), 0);
    EXPECT_GT(Count(image, RECT{0, 0, 525, panel.Layout().pageFrameRect.top}, RGB(0, 0, 0)), 20)
        << "the tabs are drawn";
    // Nor does a band start.
    pv::test::Drag(&panel, CPoint(200, 200), CPoint(260, 240));
    EXPECT_EQ(panel.Rooms()[0].m_zoom, 0);
}

TEST_F(PanelTest, ScrollButtonsAndPartlyVisibleTabs)
{
    std::vector<CRoom> rooms(8);
    for (size_t i = 0; i < rooms.size(); ++i) rooms[i].m_name.Format("Recinto con nombre largo %d", int(i + 1));
    Show(rooms);
    ASSERT_EQ(panel.RoomTabs().first, 0);
    int last = panel.RoomTabs().last;
    ASSERT_LT(last, 7);
    pv::test::PressButton(&panel, 4445);
    EXPECT_EQ(panel.RoomTabs().first, 1);
    EXPECT_EQ(panel.RoomTabs().last, std::min(7, last + 1));
    pv::test::PressButton(&panel, 4444);
    pv::test::PressButton(&panel, 4444);
    EXPECT_EQ(panel.RoomTabs().first, 0) << "< stops at the first tab";
    // The last visible tab is cut by the strip's end: clicking it scrolls it inside.
    int x = panel.Layout().roomRightButtonRect.right + 1;
    for (int i = 0; i < last; ++i) x += panel.RoomTabs().widths[size_t(i)];
    ASSERT_LT(x + 3, 525);
    pv::test::Click(&panel, CPoint(x + 3, 5));
    EXPECT_EQ(panel.CurrentRoomIndex(), last);
    EXPECT_GT(panel.RoomTabs().first, 0);
    int right = panel.Layout().roomRightButtonRect.right + 1;
    for (int i = panel.RoomTabs().first; i <= last; ++i) right += panel.RoomTabs().widths[size_t(i)];
    EXPECT_LE(right, 525);
    for (int i = 0; i < 20; ++i) pv::test::PressButton(&panel, 4445);
    EXPECT_LE(panel.RoomTabs().first, 7);
    // The overflow mark one pixel inside the right end while tabs are cut off.
    pv::test::PressButton(&panel, 4444);
    pv::test::PressButton(&panel, 4444);
    pv::test::PressButton(&panel, 4444);
    QImage image = Picture();
    EXPECT_EQ(PixelOf(image, 524, 8), RGB(0, 0, 0));
}

TEST_F(PanelTest, ZoomWindowDraggedOnThePlanAndSwitchedOffFromThePopup)
{
    std::vector<CRoom> rooms(1);
    rooms[0].m_maxY = 5;
    rooms[0].m_outline = {0, 0, 0, 3, 10, 0, 0, 3, 10, 5, 0, 3, 0, 5, 0, 3, 0, 0, 0, 3};
    Show(rooms);
    ClickPageTab(PagePlan);
    const RECT box = panel.Layout().drawingBox;
    const double scale = (box.right - box.left) / 10.0;  // pixels per metre
    CPoint from(box.left + 80, box.bottom - 30), to(box.left + 120, box.bottom - 40);
    // A right click during the drag opens no popup.
    pv::test::MouseDown(&panel, from);
    pv::test::MouseMove(&panel, CPoint(from.x + 20, from.y - 5), MK_LBUTTON);
    EXPECT_TRUE(panel.Band().Active());
    pv::test::Click(&panel, from, pv::test::Button::Right);
    EXPECT_TRUE(pv::test::ShownPopupMenus().empty());
    pv::test::MouseMove(&panel, to, MK_LBUTTON);
    pv::test::MouseUp(&panel, to);
    CRoom& room = panel.Rooms()[0];
    ASSERT_EQ(room.m_zoom, 1);
    EXPECT_FALSE(panel.Band().Active());
    EXPECT_NEAR(room.m_zoomSide, 40 / scale, 1e-9);
    EXPECT_NEAR(room.m_zoomOriginX, 80 / scale, 1e-9);
    EXPECT_NEAR(room.m_zoomOriginY, 30 / scale, 1e-9);
    // The plan page still shows the whole room and leaves the window on.
    QImage plan = Picture();
    EXPECT_GT(Count(plan, RECT{box.left, box.bottom - 1, box.right, box.bottom + 1}, RGB(0, 0, 0)), 300);
    EXPECT_EQ(room.m_zoom, 1);
    // No second band while a window is on.
    pv::test::Drag(&panel, CPoint(box.left + 10, box.bottom - 10), CPoint(box.left + 50, box.bottom - 50));
    EXPECT_NEAR(room.m_zoomSide, 40 / scale, 1e-9);
    // "100%" from the popup switches it off.
    pv::test::QueuePopupMenuPick(ID_ZOOM_100);
    pv::test::Click(&panel, CPoint(300, 300), pv::test::Button::Right);
    ASSERT_EQ(pv::test::ShownPopupMenus().size(), 1u);
    EXPECT_EQ(pv::test::ShownPopupMenus()[0].commands, std::vector<UINT>{ID_ZOOM_100});
    EXPECT_EQ(room.m_zoom, 0);
    // A band released on its anchor's row leaves the window off.
    pv::test::Drag(&panel, CPoint(box.left + 10, box.bottom - 10), CPoint(box.left + 60, box.bottom - 10));
    EXPECT_EQ(room.m_zoom, 0);
    // Nor does one start on the data page.
    ClickPageTab(PageRoomData);
    pv::test::Drag(&panel, CPoint(box.left + 10, box.bottom - 10), CPoint(box.left + 60, box.bottom - 60));
    EXPECT_EQ(room.m_zoom, 0);
}

TEST_F(PanelTest, ResultsFlagsFromTheResultsFolders)
{
    std::vector<CRoom> rooms = ThreeRooms();
    rooms[1].m_name = "..";       // names read from a file that must not leave the project's folder
    rooms[2].m_name = "a\\b";
    Show(rooms);
    auto make = [&](const CString& folder) {
        QDir().mkpath(QString::fromStdString(pv::ResolvePath(folder)));
        QFile f(QString::fromStdString(pv::ResolvePath(folder + "\\puntos.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(12, '\0'));
    };
    make(folder.Path() + "\\Calculos\\OBRA.PRO\\Planta baja");
    make(folder.Path() + "\\Calculos");  // where ".." of the project folder would lead
    make(folder.Path() + "\\Calculos\\OBRA.PRO\\a");
    panel.MarkRoomsWithResults();
    EXPECT_EQ(panel.Rooms()[0].m_results, 1);
    EXPECT_EQ(panel.Rooms()[1].m_results, 0);
    EXPECT_EQ(panel.Rooms()[2].m_results, 0);
    EXPECT_TRUE(panel.ResultsFolderOf(panel.Rooms()[1]).Find("OBRA.PRO\\__") > 0);

    // With results: the value, isolux and grey pages, the route's and the control points'.
    panel.Refresh(0);
    EXPECT_EQ(panel.PageTabs().names,
              (std::vector<CString>{"T3", "T25", "T24", "T374", "T375", "T376", "Salida", "T377"}));
    ClickPageTab(PageValues);
    QImage image = Picture();
    // Only "puntos.dat" is there: the value file cannot be read, so the page stays empty.
    EXPECT_EQ(Count(image, panel.Layout().drawingBox, RGB(0, 0, 0)), 0) << "a page of unreadable results";
    // The data page's date: "dd/mm/yyyy hh:mm" of the room's "puntos.dat".
    EXPECT_EQ(panel.GetResultsDate().GetLength(), 16);
    QFile::remove(QString::fromStdString(pv::ResolvePath(panel.Results().m_folder + "\\puntos.dat")));
    EXPECT_STREQ(panel.GetResultsDate(), "-");
}

TEST_F(PanelTest, DegenerateRoomsDrawNothingWrong)
{
    std::vector<CRoom> rooms(2);
    rooms[0].m_outline.assign(20, 0.0);  // every vertex at the origin
    rooms[1].m_outline.clear();
    rooms[1].m_wallCount = 4;
    Show(rooms);
    for (int r = 0; r < 2; ++r) {
        ClickRoomTab(r);
        for (int kind : {PageRoomData, PagePlan, Page3D}) {
            ClickPageTab(kind);
            QImage image = Picture();
            if (kind == PagePlan) {
                EXPECT_EQ(Count(image, panel.Layout().drawingBox, RGB(0, 0, 0)), 0) << r;
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(PanelTest, DataPageListsFourteenModelsThenDots)
{
    for (int models : {14, 15, 16}) {
        std::vector<CRoom> rooms(1);
        rooms[0].m_models.resize(size_t(models));
        for (int k = 0; k < models; ++k) rooms[0].m_models[size_t(k)].MODELO.Format("M%d", k + 1);
        Show(rooms);
        QImage image = Picture();
        const RECT& v = panel.Layout().viewSquare;
        const double s = v.right - v.left;
        auto inkAt = [&](double a, double b) {
            RECT cell{v.left + int(a * s), v.top + int(b * s), v.left + int(a * s) + 40, v.top + int(b * s) + 14};
            int ink = 0;
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            return ink;
        };
        EXPECT_GT(inkAt(0.7, 0.69), 0) << models << ": the fourteenth model";
        EXPECT_EQ(inkAt(0.7, 0.73) > 0, models > 14) << models << ": the dots for the rest";
    }
}

}  // namespace

namespace {

TEST_F(PanelTest, LinkedDrawingUnderThePlanOnlyWhenSwitchedOn)
{
    // A drawing line across the room, 2 m above its floor edge.
    project.m_dxf.points = {{0, 2, 0}, {10, 2, 0}};
    DxfSegment line;
    line.start = 0;
    line.end = 1;
    project.m_dxf.segments = {line};
    const COLORREF underlay = project.m_pens[10].colour;  // P11
    ASSERT_EQ(underlay, RGB(243, 194, 82));
    struct Case {
        int show;
        const char* path;
        bool drawn;
    } cases[] = {{1, "plano.dxf", true}, {0, "plano.dxf", false}, {1, "", false}};
    for (const Case& c : cases) {
        project.m_showDxf = c.show;
        project.m_zkr.m_path = c.path;
        Show(std::vector<CRoom>(1));
        ClickPageTab(PagePlan);
        QImage image = Picture();
        EXPECT_EQ(Count(image, panel.Layout().drawingBox, underlay) > 100, c.drawn) << c.show << " '" << c.path << "'";
    }
}

}  // namespace
