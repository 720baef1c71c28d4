/*
 * Runs the engine's DXF dialogs against a generated drawing and checks what they leave in the
 * engine. Each test queues a file reply and a script for the layer dialog, then calls Open or
 * Propiedades, which run those scripts while their dialogs are up. Results are judged by the
 * return code, the linked path, the layer flags and the number of segments built from the engine
 * afterwards. Linking replaces the earlier drawing only on OK with a readable file, and flags
 * change on OK only.
 */
#include <gtest/gtest.h>

#include "model/dxf_geometry.h"
#include "tests/room_dialogs/dialog_test_app.h"
#include "tests/room_dialogs/plan_drawing.h"
#include "zkr/dialogs/dxf_dialogs.h"
#include "zkr/dialogs/dxf_layers_dlg.h"
#include "zkr/zkr.h"

namespace {

// The drawing of make_plan_drawing.py in the given $INSUNITS (6 metres, 2 feet).
std::string MakeDrawing(const TempDir& dir, int insunits)
{
    // The unit code is part of the name, so a metre drawing and a feet drawing can stand in the
    // same folder. EXPECT is used below because ASSERT cannot return from a function that has a
    // result.
    const std::string path = dir.File("plan" + std::to_string(insunits) + ".dxf");
    std::string out;
    EXPECT_TRUE(MakePlanDrawing(path, insunits, out)) << out;
    return path;
}

// Finds a layer by its exact name and returns its position, which is also its index in
// m_layerFlags; -1 when there is no such layer.
int LayerIndex(const CZKR& engine, const char* name)
{
    for (size_t i = 0; i < engine.m_layerNames.size(); ++i)
        if (engine.m_layerNames[i] == name) return int(i);
    return -1;
}

// Builds the geometry afresh from the engine's present flags, so the count tells what the engine
// holds and not what a dialog's preview showed.
size_t SegmentsShown(const CZKR& engine)
{
    DxfGeometry geometry;
    geometry.Build(engine);
    return geometry.segments.size();
}

// Prepares the test application and the DXF dialogs before a test uses an engine, and writes the
// metre drawing that most cases link.
class DxfDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureDialogTestApp();
        InstallDxfDialogs();
        drawing = MakeDrawing(dir, 6);
    }
    TempDir dir;
    std::string drawing;
};

// Walls: 2 lines, 2 polyline stretches, 1 arc; furniture: 1 line, 2 desks of 4 lines.
constexpr size_t kWallSegments = 5;
// 5 wall segments, 1 furniture line and 2 desks of 4 lines each: 14 in all.
constexpr size_t kAllSegments = kWallSegments + 1 + 8;

TEST_F(DxfDialogs, OpenShowsTheDrawingAndLinksItWithTheLayersChosen)
{
    // Language 0 is Spanish and 1 English, as the expected captions show. A new engine in each
    // round keeps the first link from affecting the second.
    for (int language : {0, 1}) {
        UseLanguage(language);
        CZKR engine;
        engine.m_language = language;
        std::vector<CString> names;
        std::vector<int> selected;
        size_t before = 0, after = 0;
        CString caption;
        pv::test::QueueFileDialogReply(drawing.c_str());
        // Everything read from the dialog is stored in outer variables, since its controls are
        // gone by the time Open returns and the checks run.
        pv::test::OnNextDialog(IDD_DXF_LAYERS, [&](CDialog& d) {
            auto& dialog = static_cast<CDxfLayersDlg&>(d);
            d.GetWindowText(caption);
            for (int i = 0; i < dialog.m_layers.GetCount(); ++i) {
                CString name;
                dialog.m_layers.GetText(i, name);
                names.push_back(name);
                selected.push_back(dialog.m_layers.GetSel(i));
            }
            before = dialog.Preview().segments.size();
            SaveShot(d, language == 0 ? "dxf_layers_all_es" : "dxf_layers_all_en");
            const auto furniture = std::find(names.begin(), names.end(), CString("FURNITURE"));
            // A failing ASSERT leaves only this lambda, not the test; it stops the iterator from
            // being used when the layer is absent.
            ASSERT_NE(furniture, names.end());
            // Switches the layer off, as all of them start selected. The preview must follow at
            // once, before OK: from 14 segments down to 5.
            pv::test::SelectItem(&d, IDC_DXF_LAYER_LIST, int(furniture - names.begin()));
            after = dialog.Preview().segments.size();
            SaveShot(d, language == 0 ? "dxf_layers_walls_es" : "dxf_layers_walls_en");
            pv::test::PressButton(&d, IDOK);
        });
        ASSERT_EQ(engine.Open(), 1);
        EXPECT_STREQ(caption, language == 0 ? "Capas del dibujo DXF" : "DXF drawing layers");
        EXPECT_NE(std::find(names.begin(), names.end(), CString("WALLS")), names.end());
        // No zero among the selection states means that each layer was selected when the dialog
        // opened.
        EXPECT_EQ(std::count(selected.begin(), selected.end(), 0), 0);
        EXPECT_EQ(before, kAllSegments);
        EXPECT_EQ(after, kWallSegments);
        EXPECT_EQ(engine.m_path, CString(drawing.c_str()));
        EXPECT_EQ(engine.m_layerFlags[size_t(LayerIndex(engine, "FURNITURE"))], 0);
        EXPECT_EQ(engine.m_layerFlags[size_t(LayerIndex(engine, "WALLS"))], 1);
        // The engine must agree with the preview once OK has stored the flags.
        EXPECT_EQ(SegmentsShown(engine), kWallSegments);
    }
}

TEST_F(DxfDialogs, CancelOrAFileThatCannotBeReadKeepsTheDrawingLinkedBefore)
{
    CZKR engine;
    // Nothing linked and the file dialog cancelled: nothing is.
    EXPECT_EQ(engine.Open(), 0);
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
    // Links the drawing without any dialog and with all layers shown; this is the state each case
    // below must leave untouched.
    ASSERT_EQ(engine.LeeDXF(drawing.c_str()), 0);

    const std::string text = dir.File("notes.dxf");
    WriteAll(text, "not a drawing\n");
    // The result tells the outcomes apart: 1 when a dialog is cancelled and a drawing is still
    // linked, -1 when the chosen file cannot be read. The first call above gave 0, for a cancel
    // with nothing linked. An empty chosen path stands for a cancelled file dialog.
    const struct {
        const char* what;
        std::string chosen;
        bool layerDialogOk;
        int result;
    } cases[] = {
        {"file dialog cancelled", "", false, 1},
        {"layer dialog cancelled", drawing, false, 1},
        {"no DXF", text, false, -1},
        {"missing file", dir.File("gone.dxf"), false, -1},
    };
    for (const auto& c : cases) {
        pv::test::QueueFileDialogReply(c.chosen.c_str());
        pv::test::OnNextDialog(IDD_DXF_LAYERS, [](CDialog& d) {
            // Changes a layer before cancelling, so a dialog that wrote its choice straight into
            // the engine would lower the segment count.
            pv::test::SelectItem(&d, IDC_DXF_LAYER_LIST, 0);
            pv::test::PressButton(&d, IDCANCEL);
        });
        EXPECT_EQ(engine.Open(), c.result) << c.what;
        EXPECT_EQ(engine.m_path, CString(drawing.c_str())) << c.what;
        EXPECT_EQ(SegmentsShown(engine), kAllSegments) << c.what;
        pv::test::ClearDialogLog();
    }
}

TEST_F(DxfDialogs, PropertiesChangeTheFlagsOnOkOnly)
{
    CZKR engine;
    EXPECT_EQ(engine.Propiedades(), -1);
    // Linked, but not read: the stored flags have no layers to be chosen among.
    engine.m_path = drawing.c_str();
    // Flags without layer names, as when a link is known but its drawing has not been read.
    // Propiedades must answer -1, open no dialog and keep the flags.
    engine.m_layerFlags = {1, 0};
    EXPECT_EQ(engine.Propiedades(), -1);
    EXPECT_EQ(engine.m_layerFlags, (std::vector<BYTE>{1, 0}));
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
    ASSERT_EQ(engine.LeeDXF(drawing.c_str()), 0);
    const int walls = LayerIndex(engine, "WALLS");
    // Cancel comes first and must leave the flag at 1 and return 0. The OK round then starts with
    // the walls still shown, switches them off and returns 1.
    for (UINT button : {IDCANCEL, IDOK}) {
        pv::test::OnNextDialog(IDD_DXF_LAYERS, [&](CDialog& d) {
            pv::test::SelectItem(&d, IDC_DXF_LAYER_LIST, walls);
            pv::test::PressButton(&d, button);
        });
        EXPECT_EQ(engine.Propiedades(), button == IDOK ? 1 : 0);
        EXPECT_EQ(engine.m_layerFlags[size_t(walls)], button == IDOK ? 0 : 1);
    }
    // With the walls off, 14 - 5 = 9 segments of furniture remain.
    EXPECT_EQ(SegmentsShown(engine), kAllSegments - kWallSegments);
}

TEST_F(DxfDialogs, ADrawingInFeetComesOutInMetres)
{
    const std::string feet = MakeDrawing(dir, 2);
    CZKR engine;
    pv::test::QueueFileDialogReply(feet.c_str());
    pv::test::OnNextDialog(IDD_DXF_LAYERS, [](CDialog& d) { pv::test::PressButton(&d, IDOK); });
    ASSERT_EQ(engine.Open(), 1);
    // The engine keeps its extents in drawing units, so they are multiplied by the factor here: 10
    // ft * 0.3048 = 3.048 m.
    const double f = engine.UnitFactor();
    EXPECT_DOUBLE_EQ(f, 0.3048);
    EXPECT_NEAR(engine.m_minX * f, 0.0, 1e-9);
    EXPECT_NEAR(engine.m_maxX * f, 3.048, 1e-9);
    EXPECT_NEAR(engine.m_minY * f, 0.0, 1e-9);
    // The bulge of the top wall rises above y = 8 ft.
    EXPECT_GT(engine.m_maxY * f, 8 * 0.3048);
    // Built geometry is already in metres, so its largest x is compared with 3.048 without the
    // factor.
    DxfGeometry geometry;
    geometry.Build(engine);
    double maxX = 0;
    for (const Point3D& p : geometry.points) maxX = std::max(maxX, p.x);
    EXPECT_NEAR(maxX, 3.048, 1e-9);
}

}  // namespace
