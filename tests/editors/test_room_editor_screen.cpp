// The room editor drawn offscreen in each mode, in Spanish and English.
#include "tests/editors/room_editor_fixture.h"

#include <QImage>

namespace {

using editors_test::RoomEditorTest;

// Counts exact matches of red, green and blue, with alpha masked off, so pixels blended with the
// background are not counted. The right and bottom edges of the rectangle are excluded.
int CountColour(const QImage& image, const RECT& r, QRgb colour)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST_F(RoomEditorTest, EachModeAsDrawn)
{
    // The hinge lies on the wall y = 10; swingA is 0.9 m along that wall and swingB 0.9 m into the
    // room, both matching the width.
    RoomDoor door;
    door.hinge = Point3D(4, 10, 0);
    door.swingA = Point3D(4.9, 10, 0);
    door.swingB = Point3D(4, 9.1, 0);
    door.width = 0.9;
    room.m_doors = {door};
    // Two opposite corners describe the panel: the foot of one end and the top of the other, here
    // 2.5 m up.
    RoomPanel panel;
    panel.corner[0] = Point3D(2, 2, 0);
    panel.corner[1] = Point3D(2, 7, 2.5);
    panel.colour = RGB(192, 192, 192);
    room.m_panels = {panel};
    // Rows that leave out the last field expect the door in green; select_doors overrides it with
    // red, because its click on the hinge selects the door.
    struct Mode {
        UINT button;
        const char* name;
        std::function<void(CRoomEditorDlg&)> show;
        QRgb colour;  // what the mode adds to the plot
        QRgb door = qRgb(0, 128, 0);
    } modes[] = {
        {IDC_ROOMED_DRAG_VERTEX, "drag", [](CRoomEditorDlg& d) { ClickAt(d, 10, 10); }, qRgb(255, 0, 0)},
        {IDC_ROOMED_ARC_WALL, "arc", [](CRoomEditorDlg& d) { DragFrom(d, 10, 10, 7, 5); }, qRgb(0, 255, 0)},
        {IDC_ROOMED_INSERT_VERTEX, "insert", [](CRoomEditorDlg& d) { pv::test::MouseMove(&d, At(d, 9, 4)); },
         qRgb(255, 0, 0)},
        {IDC_ROOMED_ZOOM, "zoom",
         [](CRoomEditorDlg& d) {
             // The menu pick must wait in the queue before the right click opens the menu. The
             // left click that follows then zooms out about (5, 5).
             pv::test::QueuePopupMenuPick(ID_ZOOM_OUT);
             pv::test::MouseDown(&d, At(d, 5, 5), pv::test::Button::Right);
             ClickAt(d, 5, 5);
         },
         qRgb(0, 255, 0)},
        {IDC_ROOMED_PLACE_DOOR, "door", [](CRoomEditorDlg& d) { pv::test::MouseMove(&d, At(d, 7, 0.4)); },
         qRgb(192, 192, 192)},
        {IDC_ROOMED_SELECT_DOORS, "select_doors", [](CRoomEditorDlg& d) { ClickAt(d, 4, 10); }, qRgb(255, 0, 0),
         qRgb(255, 0, 0)},
        {IDC_ROOMED_TRACE, "trace",
         [](CRoomEditorDlg& d) {
             for (auto [x, y] : {std::pair{1, 1}, {6, 1}, {6, 4}}) ClickAt(d, x, y);
             pv::test::MouseMove(&d, At(d, 2, 7));
         },
         qRgb(0, 0, 255)},
        {IDC_ROOMED_PANEL_LINE, "panel_line",
         [](CRoomEditorDlg& d) {
             for (auto [x, y] : {std::pair{3, 8}, {8, 8}}) ClickAt(d, x, y);
             pv::test::MouseMove(&d, At(d, 8, 3));
         },
         qRgb(0, 255, 255)},
        {IDC_ROOMED_SELECT_PANELS, "select_panels", [](CRoomEditorDlg& d) { ClickAt(d, 2, 7); }, qRgb(255, 0, 0)},
    };
    for (const char* language : {"Nucleo", "Nucleo1"}) {
        // Set before the editor is opened, so that its texts come from this language's directory.
        KPWidioma = CString(PV_PROGRAM_DIR "/Nucleo/") + language;
        for (const Mode& m : modes) {
            // A new editor is opened for each mode and left without accepting, so every picture
            // starts from the same door and panel.
            Run([&](CRoomEditorDlg& d) {
                pv::test::PressButton(&d, m.button);
                m.show(d);
                QImage image = pv::test::GrabWindow(&d);
                // Saved ahead of the checks, so a failing mode still leaves its picture to look
                // at.
                image.save(QString(PV_BINARY_DIR "/room_editor_%1_%2.png").arg(m.name, language));
                const RECT& plot = d.m_canvas->m_plotRect;
                // Counting stays inside the plot, where buttons and rulers of the same colour
                // cannot add to it. The limits are minimums, leaving room for differences in how
                // lines are drawn.
                EXPECT_GT(CountColour(image, plot, m.colour), 15) << m.name;
                EXPECT_GT(CountColour(image, plot, m.door), 10) << m.name << ": the door";
                CString help;
                d.m_helpEdit.GetWindowText(help);
                EXPECT_FALSE(help.IsEmpty()) << m.name << ": the mode's explanation";
                pv::test::QueueMessageBoxReply(IDYES);
                pv::test::PressKey(&d, VK_ESCAPE);
            });
        }
    }
}

}  // namespace
