// The objects editor drawn offscreen in both languages: the room, its furniture with
// one object selected, an object without footprint as its box, and a luminaire on top.
#include "tests/editors/object_editor_fixture.h"

#include <QImage>

#include "editors/explanation_texts.h"

namespace {

using editors_test::ObjectEditorTest;

// Both colours are masked to their low 24 bits, so the alpha byte of the grabbed pixel does not
// matter and the match on red, green and blue is exact. The right and bottom edges are left out,
// as usual for a RECT.
int CountColour(const QImage& image, const RECT& r, QRgb colour)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// The unit height and z = 0.5 go together: a position is the middle of the box, so the object
// stands on height 0. A footprint that cannot be read fails the test but the object is still
// returned, and the drawing goes on.
RoomObject Catalogue(int index, double x, double y, double angle, const CString& folder)
{
    RoomObject o;
    o.catalogueIndex = index;
    o.position = Point3D(x, y, 0.5);
    o.size = Point3D(1, 1, 1);
    o.angle = angle;
    EXPECT_TRUE(o.LoadFootprint(folder));
    return o;
}

TEST_F(ObjectEditorTest, FurnishedRoomInBothLanguages)
{
    const CString folder = PV_PROGRAM_DIR "/obj";
    room.m_objects = {Catalogue(editors_test::kTable, 3, 3, 0, folder), Catalogue(editors_test::kChair, 3, 4.2, 180, folder),
                      Catalogue(editors_test::kCabinet, 8, 8, 90, folder)};
    // LoadFootprint is not called here, so the footprint stays empty and the editor has just
    // position, size and angle to draw from.
    RoomObject missing;  // its figure's footprint has gone
    missing.catalogueIndex = 1;
    missing.position = Point3D(7, 3, 0.5);
    missing.size = Point3D(1.5, 0.8, 1);
    missing.angle = 30;
    room.m_objects.push_back(missing);
    room.m_models = {IsotropicModel("Emergency", 100, 300, 120)};
    LuminairePlacement l;
    l.position = Point3D(5, 5, 2.5);
    l.modelNumber = 1;
    room.m_placements = {l};
    for (const char* language : {"Nucleo", "Nucleo1"}) {
        // Set before the dialog is built, so its texts and the expected ones below are read for
        // the same language.
        KPWidioma = CString(PV_PROGRAM_DIR "/Nucleo/") + language;
        Run([&](CObjectEditorDlg& d) {
            pv::test::Click(&d, At(d, 8, 8));  // the cabinet, selected
            QImage image = pv::test::GrabWindow(&d);
            image.save(QString(PV_BINARY_DIR "/object_editor_%1.png").arg(language));
            const RECT& plot = d.m_canvas->m_plotRect;
            // The counts are lower bounds, so a small change in how lines are drawn does not break
            // them, while a missing part of the drawing does.
            EXPECT_GT(CountColour(image, plot, qRgb(0, 255, 0)), 400) << "outline";
            EXPECT_GT(CountColour(image, plot, qRgb(255, 0, 0)), 40) << "the selected cabinet";
            EXPECT_GT(CountColour(image, plot, qRgb(0, 0, 0)), 100) << "the other objects";
            EXPECT_GT(CountColour(image, plot, qRgb(192, 192, 192)), 20) << "the luminaire";
            // The object without footprint: its box's edge crosses the line y = 3 near x = 6.3.
            EXPECT_STREQ(Text(d, IDC_OBJED_EXPLANATION), ReadExplanationText(11));
            EXPECT_STREQ(Text(d, IDC_OBJED_GROUP), KPWT(101));
            EXPECT_STREQ(Text(d, IDC_OBJED_SHOW_LUMINAIRES), KPWT(48));
            // The plane heights' panel.
            pv::test::PressButton(&d, IDC_OBJED_PLANE_HEIGHTS);
            pv::test::GrabWindow(&d).save(QString(PV_BINARY_DIR "/object_editor_planes_%1.png").arg(language));
            EXPECT_STREQ(Text(d, IDC_OBJED_INPUT2_LABEL), KPWT(109));
            // The panel is ended before closing because the tool buttons are disabled while it is
            // open.
            pv::test::PressButton(&d, IDC_OBJED_END_INPUT);
            pv::test::PressButton(&d, IDC_OBJED_CLOSE);
        });
    }
}

}  // namespace
