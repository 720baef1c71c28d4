// The luminaire properties and 3D colours dialogs, driven as a user would, and how the
// properties reach the placements in each mode.
#include <gtest/gtest.h>

#include <QDir>

#include "editors/luminaires/colours_dlg.h"
#include "editors/luminaires/luminaire_props_dlg.h"
#include "lib/KPWDLL.h"
#include "platform/combobox.h"
#include "platform/testhooks.h"
#include "resources/control_ids.h"
#include "tests/shell/shell_test_app.h"

namespace {

using pv::test::OnNextDialog;
using pv::test::PressButton;
using pv::test::TypeText;

// Sets up the shell's test application before pointing KPWidioma at a language file: 0 gives
// Nucleo, any other value Nucleo1. The setting is global and outlives the test that made it, so a
// test that depends on the language has to call this itself.
void UseLanguage(int language)
{
    EnsureShellTestApp();
    KPWidioma = language == 0 ? PV_PROGRAM_DIR "/Nucleo/Nucleo" : PV_PROGRAM_DIR "/Nucleo/Nucleo1";
}

// Three models, so a model index runs from 0 to 2 and a list of the names alone has 3 entries.
CRoom RoomWithModels()
{
    CRoom room;
    room.m_models.resize(3);
    room.m_models[0].MODELO = "NOVA 100";
    room.m_models[1].MODELO = "NOVA 200";
    room.m_models[2].MODELO = "LINEA 60";
    return room;
}

// Gives null both when the dialog has no control with this id and when the control is not a combo
// box, so a caller checks the result before using it.
CComboBox* Combo(CDialog& d, int id)
{
    return dynamic_cast<CComboBox*>(d.GetDlgItem(id));
}

class LuminaireToolDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language test ends with language 1 selected, so each fixture test goes back to 0 and
        // does not depend on the order of running.
        UseLanguage(0);
        pv::test::ClearMessageBoxes();
    }
    // Built anew for each test, because the framework makes a fresh fixture object every time. The
    // dialogs keep its address in m_room, so it has to outlive them, which a fixture member does.
    CRoom room = RoomWithModels();
};

TEST_F(LuminaireToolDialogs, PropertiesOfferTheModesListsWithoutTypedEntries)
{
    // With several luminaires that are not DXF points, both lists gain a first entry, and OK
    // leaves the picked entry minus one: order entry 5 becomes 4, model entry 3 becomes 2, and
    // entry 0 becomes -1. In the other rows the picked entry is the value itself.
    struct Case {
        int multiple, fromDxf;
        int orderEntries, modelEntries;
        bool checkShown, xEnabled;
        int pickOrder, pickModel;  // entries chosen by the user
        int order, model;          // what OK leaves
    } cases[] = {
        {0, 0, 6, 3, false, true, 2, 1, 2, 1},
        {1, 0, 7, 4, true, false, 0, 0, -1, -1},  // the extra first entries keep each luminaire's own
        {1, 0, 7, 4, true, false, 5, 3, 4, 2},
        {1, 1, 6, 3, true, false, 0, 0, 0, 0},    // DXF points: the first model and X->Y->Z
    };
    for (const Case& c : cases) {
        CLuminairePropsDlg dlg;
        dlg.m_room = &room;
        dlg.m_multiple = c.multiple;
        dlg.m_fromDxf = c.fromDxf;
        // Nonzero starting values show which modes use them: a single luminaire opens its lists at
        // 4 and 2, while the modes for several open them at 0 whatever is set here.
        dlg.m_rotationOrder = 4;
        dlg.m_modelIndex = 2;
        // The callback has to be registered before DoModal, which returns only once the dialog has
        // ended. It works on the open dialog, and the members are compared afterwards, when OK has
        // moved the choices into them.
        OnNextDialog(IDD_PLACEMENT_PROPERTIES, [&](CDialog& d) {
            CComboBox* order = Combo(d, IDC_PLACEMENT_ORDER);
            CComboBox* model = Combo(d, IDC_PLACEMENT_MODEL);
            ASSERT_TRUE(order && model);
            EXPECT_EQ(order->GetCount(), c.orderEntries);
            EXPECT_EQ(model->GetCount(), c.modelEntries);
            // The two lowest style bits hold the kind of combo box; the value 3 is the drop-down
            // list, which has no edit field.
            EXPECT_EQ(order->GetStyle() & 3, CBS_DROPDOWNLIST);
            EXPECT_EQ(model->GetStyle() & 3, CBS_DROPDOWNLIST);
            EXPECT_EQ(order->GetCurSel(), c.multiple ? 0 : 4);
            EXPECT_EQ(model->GetCurSel(), c.multiple ? 0 : 2);
            EXPECT_EQ(d.GetDlgItem(IDC_PLACEMENT_IGNORE_ROTATIONS)->IsWindowVisible() != 0, c.checkShown);
            EXPECT_EQ(d.GetDlgItem(IDC_PLACEMENT_X)->IsWindowEnabled() != 0, c.xEnabled);
            pv::test::SelectItem(&d, IDC_PLACEMENT_ORDER, c.pickOrder);
            pv::test::SelectItem(&d, IDC_PLACEMENT_MODEL, c.pickModel);
            TypeText(&d, IDC_PLACEMENT_MODEL, "NOVA 999");  // a list takes no typed text
            PressButton(&d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.multiple << c.fromDxf;
        EXPECT_EQ(dlg.m_rotationOrder, c.order) << c.multiple << c.fromDxf << c.pickOrder;
        EXPECT_EQ(dlg.m_modelIndex, c.model) << c.multiple << c.fromDxf << c.pickModel;
    }
}

TEST_F(LuminaireToolDialogs, PropertiesRefuseRotationsBeyondAFullTurn)
{
    // A turn of exactly 360 either way is accepted, and 360.5 or -360.01 is not. The red flags
    // follow the order X, Y, Z, and box74 tells whether message text 74 is expected.
    struct Case {
        const char* x;
        const char* y;
        const char* z;
        bool accepted;
        bool red[3];
        bool box74;
    } cases[] = {
        {"360", "-360", "0", true, {}, false},
        {"360.5", "0", "0", false, {true, false, false}, true},
        {"0", "-360.01", "720", false, {false, true, true}, true},
        {"abc", "0", "0", false, {}, false},  // not a number: the exchange's own message
        {"nan", "0", "0", false, {}, false},
    };
    for (const Case& c : cases) {
        pv::test::ClearMessageBoxes();
        CLuminairePropsDlg dlg;
        dlg.m_room = &room;
        OnNextDialog(IDD_PLACEMENT_PROPERTIES, [&](CDialog& d) {
            TypeText(&d, IDC_PLACEMENT_X, "1e6");  // positions have no range
            TypeText(&d, IDC_PLACEMENT_ROT_X, c.x);
            TypeText(&d, IDC_PLACEMENT_ROT_Y, c.y);
            TypeText(&d, IDC_PLACEMENT_ROT_Z, c.z);
            PressButton(&d, IDOK);
            // The colours are read after the press of OK, in the accepted row too, so the controls
            // have to exist for as long as the callback runs. A refused row has red text only in
            // the fields that are out of range.
            const int ids[3] = {IDC_PLACEMENT_ROT_X, IDC_PLACEMENT_ROT_Y, IDC_PLACEMENT_ROT_Z};
            for (int i = 0; i < 3; i++) {
                auto* edit = dynamic_cast<CPlainColorEdit*>(d.GetDlgItem(ids[i]));
                ASSERT_NE(edit, nullptr);
                EXPECT_EQ(edit->TextColor() == RGB(255, 0, 0), c.red[i]) << c.x << " " << i;
            }
        });
        EXPECT_EQ(dlg.DoModal() == IDOK, c.accepted) << c.x << " " << c.y << " " << c.z;
        // Only boxes with text 74 are counted, so the different message given for "abc" or "nan"
        // does not disturb the count. The row with -360.01 and 720 has two bad fields and still
        // expects a single box.
        size_t boxes74 = 0;
        for (const auto& b : pv::test::ShownMessageBoxes()) boxes74 += b.text == KPWT(74) ? 1 : 0;
        EXPECT_EQ(boxes74, c.box74 ? 1u : 0u) << c.x;
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(dlg.m_x, 1e6);
        }
    }
}

// Mode One takes the whole position and the angles even when ignoreRotations is 1. Several and
// DxfPoints take only z from the position, and take the angles and the rotation order only when
// ignoreRotations is 0. The model is taken in every mode if its index is valid, and is stored
// counted from one: index 2 gives modelNumber 3.
TEST(LuminaireProps, ValuesReachThePlacementsAsTheModeSays)
{
    // Every starting value differs from the one offered in v, so a kept value can be told from a
    // taken one.
    LuminairePlacement start;
    start.position = Point3D(1, 2, 3);
    start.angles = Point3D(10, 20, 30);
    start.rotationOrder = 4;
    start.modelNumber = 2;
    struct Case {
        const char* name;
        LuminairePropsMode mode;
        int ignore, order, model;
        Point3D position, angles;
        int rotationOrder, modelNumber;
    } cases[] = {
        {"one", LuminairePropsMode::One, 1, 1, 0, {7, 8, 9}, {-5, -6, -7}, 1, 1},
        {"several, ignoring", LuminairePropsMode::Several, 1, 3, 2, {1, 2, 9}, {10, 20, 30}, 4, 3},
        {"several, keeping", LuminairePropsMode::Several, 1, -1, -1, {1, 2, 9}, {10, 20, 30}, 4, 2},
        {"several, rotations, order kept", LuminairePropsMode::Several, 0, -1, -1, {1, 2, 9}, {-5, -6, -7}, 4, 2},
        {"dxf, ignoring", LuminairePropsMode::DxfPoints, 1, 0, 0, {1, 2, 9}, {10, 20, 30}, 4, 1},
        {"dxf, rotations", LuminairePropsMode::DxfPoints, 0, 5, 0, {1, 2, 9}, {-5, -6, -7}, 5, 1},
        {"out of range never taken", LuminairePropsMode::One, 1, 6, 3, {7, 8, 9}, {-5, -6, -7}, 4, 2},
        {"negative never taken", LuminairePropsMode::One, 1, -2, -2, {7, 8, 9}, {-5, -6, -7}, 4, 2},
    };
    for (const Case& c : cases) {
        LuminairePropsValues v;
        v.x = 7;
        v.y = 8;
        v.z = 9;
        v.rotX = -5;
        v.rotY = -6;
        v.rotZ = -7;
        v.ignoreRotations = c.ignore;
        v.rotationOrder = c.order;
        v.modelIndex = c.model;
        // ApplyLuminaireProps changes the placement in place, so each case works on its own copy
        // of the start.
        LuminairePlacement p = start;
        // The 3 is the number of models, which makes 0 to 2 the valid indexes. In the out of range
        // row, index 3 and order 6 therefore leave modelNumber 2 and rotationOrder 4 as they were.
        ApplyLuminaireProps(v, c.mode, 3, p);
        EXPECT_DOUBLE_EQ(p.position.x, c.position.x) << c.name;
        EXPECT_DOUBLE_EQ(p.position.y, c.position.y) << c.name;
        EXPECT_DOUBLE_EQ(p.position.z, c.position.z) << c.name;
        EXPECT_DOUBLE_EQ(p.angles.x, c.angles.x) << c.name;
        EXPECT_DOUBLE_EQ(p.angles.z, c.angles.z) << c.name;
        EXPECT_EQ(p.rotationOrder, c.rotationOrder) << c.name;
        EXPECT_EQ(p.modelNumber, c.modelNumber) << c.name;
    }
}

TEST_F(LuminaireToolDialogs, ColoursAreChosenShownAndKeptOnlyOnOk)
{
    // Both ways of closing expect the same members afterwards: a chosen colour is already in
    // m_unselected when the dialog is cancelled. A caller must therefore look at the result of
    // DoModal before using the colours.
    for (bool accept : {true, false}) {
        CColorsDlg dlg;
        dlg.m_background = RGB(255, 255, 255);
        dlg.m_unselected = RGB(0, 0, 0);
        dlg.m_selected = RGB(255, 0, 0);
        QImage picture;
        CRect swatch;
        OnNextDialog(IDD_LAYOUT_COLOURS, [&](CDialog& d) {
            // The answer is queued before the press, because the press itself opens the colour
            // dialog that consumes it.
            pv::test::QueueColorDialogReply(RGB(0, 128, 255));
            PressButton(&d, IDC_COLOURS_CHANGE_UNSELECTED);
            pv::test::QueueColorDialogCancel();
            PressButton(&d, IDC_COLOURS_CHANGE_SELECTED);
            // GetWindowRect gives screen coordinates, but the picture's pixels count from the
            // dialog's own corner, hence the conversion. Both the rectangle and the picture are
            // taken before the closing press, while the window is still there.
            d.GetDlgItem(IDC_COLOURS_UNSELECTED)->GetWindowRect(&swatch);
            d.ScreenToClient(&swatch);
            picture = pv::test::GrabWindow(&d);
            PressButton(&d, accept ? IDOK : IDCANCEL);
        });
        int result = int(dlg.DoModal());
        EXPECT_EQ(result, accept ? IDOK : IDCANCEL);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixelColor(swatch.CenterPoint().x, swatch.CenterPoint().y), QColor(0, 128, 255));
        EXPECT_EQ(dlg.m_unselected, RGB(0, 128, 255));  // the caller reads it only after OK
        // The second colour dialog was cancelled, so the selected colour keeps its starting value.
        EXPECT_EQ(dlg.m_selected, RGB(255, 0, 0));
    }
}

// Leaves a picture of each dialog in each language and checks the captions. The callbacks press no
// button and the results of DoModal are not looked at, since no values are under test here.
TEST(LuminaireToolScreens, BothDialogsInBothLanguages)
{
    const QString screens = PV_BINARY_DIR "/screens";
    // Saving an image does not create folders, so the path is made first; mkpath also succeeds
    // when it already exists.
    QDir().mkpath(screens);
    CRoom room = RoomWithModels();
    for (int language : {0, 1}) {
        // The language is set before either dialog is made and stays until both captions are
        // compared, so KPWT looks up its texts in the same language as the dialogs.
        UseLanguage(language);
        const QString suffix = language == 0 ? "_es" : "_en";
        CLuminairePropsDlg props;
        props.m_room = &room;
        props.m_multiple = 1;
        props.m_z = 2.8;
        CString caption;
        OnNextDialog(IDD_PLACEMENT_PROPERTIES, [&](CDialog& d) {
            d.GetWindowText(caption);
            pv::test::GrabWindow(&d).save(screens + "/luminaire_properties" + suffix + ".png");
        });
        props.DoModal();
        EXPECT_STREQ(caption, KPWT(118));
        CColorsDlg colours;
        colours.m_background = RGB(255, 255, 225);
        colours.m_selected = RGB(255, 0, 0);
        OnNextDialog(IDD_LAYOUT_COLOURS, [&](CDialog& d) {
            d.GetWindowText(caption);
            pv::test::GrabWindow(&d).save(screens + "/layout_colours" + suffix + ".png");
        });
        colours.DoModal();
        EXPECT_STREQ(caption, KPWT(283));
    }
}

}  // namespace
