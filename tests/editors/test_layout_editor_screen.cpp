// The luminaire layout editor drawn offscreen in both languages: a grid's preview in
// green over the placed luminaires, one of them selected in red, with the side panel of
// the preview's parameters.
#include "tests/editors/layout_editor_fixture.h"

#include <QImage>

namespace {

using editors_test::LayoutEditorTest;

// Both sides are masked to their low 24 bits, so alpha plays no part and a pixel counts on an
// exact match of red, green and blue. The right and bottom edges of r are excluded, and r must lie
// within the image.
int CountColour(const QImage& image, const RECT& r, QRgb colour)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST_F(LayoutEditorTest, PlanPreviewAndSidePanelInBothLanguages)
{
    Room().m_placements = {PlacedAt(2, 7), PlacedAt(8, 7)};
    Room().m_placements[1].selected = 1;
    for (const char* language : {"Nucleo", "Nucleo1"}) {
        // Set before Run, so that the dialog is built in the language under test and its labels
        // can be compared with KPWT.
        KPWidioma = CString(PV_PROGRAM_DIR "/Nucleo/") + language;
        Run([&](CLuminaireLayoutDlg& d) {
            const RECT& plot = d.m_canvas->m_plotRect;
            QImage before = pv::test::GrabWindow(&d);
            EXPECT_GT(CountColour(before, plot, qRgb(255, 0, 0)), 10) << "the selected luminaire";
            EXPECT_EQ(CountColour(before, plot, qRgb(0, 255, 0)), 0) << "no preview outside its step";
            Menu(d, ID_LAYOUT_ADD_GRID);
            // Each Apply finishes one step of the tool: first the corner (1, 1), then the opposite
            // corner (9, 5).
            Apply(d, {"1", "1"});
            Apply(d, {"9", "5"});
            EXPECT_STREQ(Text(d, IDC_LAYOUT_LABEL_1), KPWT(215));
            EXPECT_STREQ(Text(d, IDC_LAYOUT_LABEL_1 + 7), KPWT(113) + ":");
            EXPECT_TRUE(d.GetDlgItem(IDC_LAYOUT_SEPARATE)->IsWindowVisible());
            EXPECT_TRUE(d.GetDlgItem(IDC_LAYOUT_CALCULATE)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(IDC_LAYOUT_VALUE_6)->IsWindowVisible()) << "a control without label";
            pv::test::GrabWindow(&d).save(QString(PV_BINARY_DIR "/layout_editor_panel_%1.png").arg(language));
            // Three rows of five, 2 m apart both ways, fill the area exactly: 1 + 4 * 2 = 9 in x
            // and 1 + 2 * 2 = 5 in y.
            Apply(d, {"3", "5", "2", "2", "2.5"});
            ASSERT_EQ(d.m_toolState, 154);
            QImage preview = pv::test::GrabWindow(&d);
            preview.save(QString(PV_BINARY_DIR "/layout_editor_%1.png").arg(language));
            EXPECT_GT(CountColour(preview, plot, qRgb(0, 128, 0)), 100) << "the preview in green";
            EXPECT_FALSE(Text(d, IDC_LAYOUT_HELP).IsEmpty());
            EXPECT_STREQ(Text(d, IDC_LAYOUT_PANEL_GROUP), KPWT(194));
            CString title;
            d.GetWindowText(title);
            EXPECT_EQ(title.Find(KPWT(131)), 0);
            CString item;
            d.GetMenu()->GetMenuString(ID_LAYOUT_ADD_GRID, item, MF_BYCOMMAND);
            EXPECT_STREQ(item, KPWT(146));
            // The tool is cancelled while its preview is still uncommitted, so the editor is
            // accepted without the grid.
            pv::test::PressButton(&d, IDC_LAYOUT_CANCEL_TOOL);
            pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
        });
    }
}

}  // namespace
