// The example project installed with the program opens with its rooms, plans and 3D views.
#include <QFile>

#include "editors/room/room_props_dlg.h"
#include "platform/testhooks.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

int CountNot(const QImage& image, const RECT& r, QRgb background)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += (image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
    return n;
}

TEST_F(ProgramTest, ExampleProjectOpensWithItsRoomsPlansAndViews)
{
    const CString sample = PV_PROGRAM_DIR "/Ejemplos/Ejemplo.pro";
    ASSERT_TRUE(QFile::exists(QString::fromUtf8((const char*)sample)));
    // The installation's object figures, for the objects' footprints and meshes.
    ASSERT_TRUE(QFile::link(PV_PROGRAM_DIR "/obj", QString::fromUtf8((const char*)folder.File("obj"))));
    pv::testing::StartAnswers answers;
    answers.openProject = true;
    answers.openPath = sample;
    Start(answers);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
    CProjectPanel& panel = view->m_panel;
    ASSERT_EQ(panel.Rooms().size(), 3u);
    EXPECT_EQ(panel.RoomTabs().names, (std::vector<CString>{"Planta baja", "Oficina", "Almacen"}));
    // The room-properties dialog accepts every name the example ships with.
    for (const CRoom& room : panel.Rooms()) EXPECT_TRUE(IsValidFileName(room.m_name)) << room.m_name;
    EXPECT_STREQ(panel.ProjectName(), "EJEMPLO.PRO");
    int tab = panel.Layout().roomRightButtonRect.right + 1;
    for (size_t r = 0; r < panel.Rooms().size(); ++r) {
        // The room's tab, as the user clicks it.
        pv::test::Click(&panel, CPoint(tab + 3, 5));
        tab += panel.RoomTabs().widths[r];
        ASSERT_EQ(panel.CurrentRoomIndex(), int(r));
        const CRoom& room = panel.Rooms()[r];
        EXPECT_GT(room.m_floorArea, 20) << r;
        // One colour per wall, then the floor's, the ceiling's and a third.
        EXPECT_EQ(room.m_wallColours.size(), size_t(3 * room.m_wallCount + 9)) << r;
        EXPECT_FALSE(room.m_objects.empty() || room.m_objects[0].footprint.empty()) << r;
        EXPECT_EQ(room.m_objectMeshes.size(), room.m_objects.size()) << r;
        // The models carry the catalogue's power, for the report's installed power.
        for (const LuminaireModel& model : room.m_models) EXPECT_GT(model.POTENCIA, 0.0) << r << " " << model.MODELO;
        for (int page = 0; page < 3; ++page) {
            panel.SetCurrentPage(page);
            panel.Invalidate(TRUE);
            QImage image = pv::test::GrabWindow(&panel);
            image.save(QString("sample_room%1_page%2.png").arg(r).arg(page));
            // Every page draws in its page area: the data's text, the plan, the 3D picture.
            EXPECT_GT(CountNot(image, panel.Layout().drawingBox, qRgb(255, 255, 255)), 500) << r << " page " << page;
            EXPECT_EQ(panel.RoomWindow().IsWindowVisible(), page == 2) << r << " page " << page;
        }
    }
}

}  // namespace
