// The route editor on the installed example project, drawn offscreen in both languages.
#include "tests/editors/editor_fixture.h"

#include <QImage>

#include "model/project_file.h"
#include "resources/command_ids.h"

namespace {

using editors_test::RouteEditorTest;

// Counts the pixels of one colour, masking off alpha so that just red, green and blue are
// compared. The right and bottom edges are exclusive, and r must lie within the image because
// pixel() does not accept coordinates outside it.
int CountColour(const QImage& image, const RECT& r, QRgb colour)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST_F(RouteEditorTest, ExampleProjectShowsItsRoomRoutesAndPointsInBothLanguages)
{
    std::vector<CRoom> rooms;
    ProjectFileMessage message;
    ASSERT_EQ(LoadProjectFile(PV_PROGRAM_DIR "/Ejemplos/Ejemplo.pro", project, rooms, message), 0);
    ASSERT_FALSE(rooms.empty());
    room = rooms[0];
    room.DiscretizeOutline(20);
    if (room.m_routes.empty())
        room.m_routes = {editors_test::Route("Salida", {{1, 1, 0}, {1, 4, 0}, {4, 4, 0}})};
    if (room.m_controlPoints.empty()) room.m_controlPoints = {editors_test::Point("Cuadro", {2, 2, 0})};
    room.m_routes[0].selected = 1;
    for (const char* language : {"Nucleo", "Nucleo1"}) {
        // KPWT looks its texts up through this global, so it is set before the dialog is built;
        // the dialog and the expected strings then use the same language.
        KPWidioma = CString(PV_PROGRAM_DIR "/Nucleo/") + language;
        Run([&](CRouteEditorDlg& d) {
            QImage image = pv::test::GrabWindow(&d);
            image.save(QString(PV_BINARY_DIR "/route_editor_%1.png").arg(language));
            const RECT& plot = d.m_canvas->m_plotRect;
            // The pixel counts are lower bounds, which leaves room for differences in line drawing
            // while still failing on an empty or wrongly coloured plot.
            EXPECT_GT(CountColour(image, plot, qRgb(0, 0, 0)), 200) << "outline";
            EXPECT_GT(CountColour(image, plot, qRgb(255, 0, 0)), 20) << "the selected route";
            EXPECT_GT(CountColour(image, plot, qRgb(240, 240, 240)), plot.right * plot.bottom / 4) << "background";
            EXPECT_FALSE(Text(d, IDC_ROUTES_EXPLANATION).IsEmpty());
            EXPECT_STREQ(Text(d, IDC_ROUTES_SHOW_GRID), KPWT(50));
            CString title;
            d.GetWindowText(title);
            EXPECT_STREQ(title, KPWT(67));
            // The properties of the selected route and the typed zoom, as the user sees them.
            AnswerPointDialog([&](CDialog& p) {
                pv::test::GrabWindow(&p).save(QString(PV_BINARY_DIR "/control_point_%1.png").arg(language));
                EXPECT_STREQ(Text(p, IDC_CPOINT_NAME), room.m_routes[0].name);
                // Cancelling leaves the route as it was, so the second language starts from the
                // same name.
                pv::test::PressButton(&p, IDCANCEL);
            });
            pv::test::PressButton(&d, IDC_ROUTES_PROPERTIES);
            pv::test::PressButton(&d, IDC_ROUTES_ZOOM);
            // The handler and the menu pick are both queued before the right click, because the
            // menu and the value dialog open while that click is being handled.
            pv::test::OnNextDialog(IDD_VALUE_INPUT, [&](CDialog& v) {
                pv::test::GrabWindow(&v).save(QString(PV_BINARY_DIR "/zoom_value_%1.png").arg(language));
                EXPECT_STREQ(Text(v, IDC_VALUE_LABEL), KPWT(69));
            });
            pv::test::QueuePopupMenuPick(ID_ZOOM_VALUE);
            pv::test::MouseDown(&d, At(d, 3, 3), pv::test::Button::Right);
        });
    }
}

}  // namespace
