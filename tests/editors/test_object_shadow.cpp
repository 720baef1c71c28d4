// End to end: a cabinet placed in the objects editor and accepted into the room stands
// between a luminaire and a control point, and the calculation finds the point dark.
#include "tests/editors/object_editor_fixture.h"

#include <cstring>

#include "lighting/calculation.h"
#include "lighting/result_files.h"
#include "model/object_catalogue.h"
#include "platform/file.h"
#include "tests/lighting/test_calc_fixtures.h"

namespace {

using editors_test::kCabinet;
using editors_test::ObjectEditorTest;

// The control point's value and its unreached flag after a calculation of the room.
std::pair<double, int> CalculatedPoint(const CRoom& room, const char* folder)
{
    const std::string program = calc_test::FreshFolder(folder);
    calc_test::RecordingCalcHost host;
    CalcRoomsJob job;
    job.rooms = {room};
    job.programFolder = program.c_str();
    job.projectName = "Obra";
    job.threads = 1;
    job.host = &host;
    RunCalcRooms(job);
    const std::string results = pv::ResolvePath(RoomResultFolder(program.c_str(), "Calculos", "Obra", room.m_name));
    const std::vector<char> values = calc_test::FileBytes(results + "/info.dat");
    const std::vector<char> flags = calc_test::FileBytes(results + "/Finfo.dat");
    if (values.size() != 8 || flags.size() != 1) return {-1, -1};
    double v = 0;
    std::memcpy(&v, values.data(), 8);
    return {v, flags[0]};
}

TEST_F(ObjectEditorTest, ACabinetAcceptedFromTheEditorShadowsAControlPoint)
{
    room = MakeRoom({{0, 0}, {0, 4}, {8, 4}, {8, 0}, {0, 0}});
    room.DiscretizeOutline(20);
    room.m_name = "Archivo";
    room.m_dataFolder = PV_PROGRAM_DIR;
    room.m_gridPoints = 2;
    room.m_models.push_back(IsotropicModel("ISO", 1000));
    room.m_placements.push_back(Placement(1, 2, 1, 1));
    room.CountLuminairesPerModel();
    room.m_controlPoints.push_back(Control("behind", {7, 2, 1}, {-1, 0, 0}));
    const auto [lit, litFlag] = CalculatedPoint(room, "shadow_without");
    ASSERT_EQ(litFlag, 0);
    ASSERT_GT(lit, 0);

    realDialogs = true;
    INT_PTR result = Run([&](CObjectEditorDlg& d) {
        // A cabinet as tall as the room and wider than it is deep, across the light.
        pv::test::OnNextDialog(IDD_OBJECT_SELECT, [](CDialog& s) {
            pv::test::SelectItem(&s, IDC_OBJSEL_LIST, kCabinet);
            pv::test::TypeText(&s, IDC_OBJSEL_SIZE_X, "0.6");
            pv::test::TypeText(&s, IDC_OBJSEL_SIZE_Y, "3.8");
            pv::test::TypeText(&s, IDC_OBJSEL_SIZE_Z, "2.9");
            pv::test::PressButton(&s, IDOK);
        });
        pv::test::PressButton(&d, IDC_OBJED_NEW_OBJECT);
        ClickAt(d, 4, 2);
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(accepted.size(), 1u);
    // What the view does with the accepted list.
    room.m_objects = accepted;
    room.LoadObjectMeshes(ObjectCatalogue(PV_PROGRAM_DIR "/obj"));
    ASSERT_EQ(room.m_objectMeshes.size(), 1u);
    const auto [shadowed, shadowedFlag] = CalculatedPoint(room, "shadow_with");
    EXPECT_LT(shadowed, lit / 10) << "the cabinet stands between the luminaire and the point";
    EXPECT_EQ(shadowedFlag, 1);
}

}  // namespace
