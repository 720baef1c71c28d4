// The object selection and properties dialogs, driven as a user would: start-up by
// type, list and import, the colour chooser, the check of typed values and the drag
// that turns the preview.
#include <gtest/gtest.h>

#include <functional>

#include "editors/objects/object_props_dlg.h"
#include "editors/objects/object_select_dlg.h"
#include "platform/controls.h"
#include "platform/testhooks.h"
#include "resources/control_ids.h"
#include "tests/object_dialogs/object_test_support.h"

namespace {

using pv::test::OnNextDialog;
using pv::test::PressButton;
using pv::test::TypeText;

const COLORREF kColour = RGB(10, 20, 30);

// Fixture shared by the tests below: a size table with known entries, a temporary folder with a
// readable and a broken mesh, and helpers that read the controls of an open dialog. RunSelect()
// hands a script to the test hooks and then blocks in DoModal() until the dialog has closed, so
// expectations on controls belong in the script and those on the result come after it.
class ObjectDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        objtest::UseLanguage(0);
        // The list of shown boxes outlives a single test, so counts would otherwise include boxes
        // from earlier ones.
        pv::test::ClearMessageBoxes();
        sizes.Set(0, Point3D(0.5, 1.2, 0.75));
        sizes.Set(1, Point3D(2, 3, 4));
        sizes.Set(2, Point3D(1.2, 0.8, 0.75));
        // Setting entry 5 makes the table 6 long, so index 7 is the case that lies beyond it.
        sizes.Set(5, Point3D(0.9, 0.35, 1.8));  // 3 and 4 grow as (1, 1, 1)
        WriteAll(dir.File("dos.3ds"), objtest::TwoMeshFile());
        WriteAll(dir.File("roto.3ds"), "MM\x10\0\0\0garbage");
    }

    // Runs dialog 259 on a template of the index; the script sees the open dialog.
    int RunSelect(int index, const std::function<void(CObjectSelectDlg&)>& script, CObjectSelectDlg& dlg)
    {
        dlg.m_object.catalogueIndex = index;
        dlg.m_object.colour = kColour;
        // Deliberately not 0, so that a dialog starting at angle 0 is seen to ignore the
        // template's angle.
        dlg.m_object.angle = 30;
        // An index of -1 marks an imported object, whose name is the path of its 3DS file.
        if (index == -1) dlg.m_object.name = dir.File("dos.3ds").c_str();
        dlg.m_objectFolder = objtest::kObjectFolder;
        // The dialog gets only a pointer to the table, which the fixture keeps alive while the
        // dialog runs.
        dlg.m_defaultSizeTable = &sizes;
        // Must come before DoModal(), which returns only once the dialog is over. The cast holds
        // because the next dialog with this id is dlg itself.
        OnNextDialog(IDD_OBJECT_SELECT, [&](CDialog& d) { script(static_cast<CObjectSelectDlg&>(d)); });
        return int(dlg.DoModal());
    }

    static CString Text(CDialog& d, int id)
    {
        CString s;
        d.GetDlgItemText(id, s);
        return s;
    }
    // Reads the text as a number, so a test need not care how the dialog formats it.
    static double Number(CDialog& d, int id) { return pv::ParseDouble(Text(d, id)); }
    static int ListSelection(CObjectSelectDlg& d) { return d.m_list.GetCurSel(); }
    static size_t PreviewTriangles(const CObjectGLWnd& p)
    {
        // Looks at the first mesh only, and counts 0 when nothing is loaded.
        return p.m_meshes.empty() ? 0 : p.m_meshes[0].triangles.size();
    }
    static size_t BoxesWith(const char* text)
    {
        size_t n = 0;
        // Counts boxes whose whole text matches, so a test can tell one message from another and
        // notice a repeated one.
        for (const auto& b : pv::test::ShownMessageBoxes()) n += b.text == CString(text) ? 1 : 0;
        return n;
    }

    DefaultSizeTable sizes;
    TempDir dir;
};

TEST_F(ObjectDialogs, SelectionStartsOnTheTemplatesType)
{
    // Columns are the template's index, the list row expected at the start, the sizes shown, the
    // colour text and the index returned by OK. The colour text appears only for entries 0 and 1;
    // index 5 and above and imports start with it empty.
    struct Case {
        int index;
        int selection;
        Point3D size;
        const char* colourText;
        int resultIndex;
    } cases[] = {
        {-2, 0, {0.5, 1.2, 0.75}, "10,20,30", 0},  // no type yet: entry 0
        {1, 1, {2, 3, 4}, "10,20,30", 1},
        {5, 5, {0.9, 0.35, 1.8}, "", 5},
        {7, 7, {1, 1, 1}, "", 7},                  // beyond the default sizes
        {-1, -1, {1, 1, 1}, "", -1},               // imported
    };
    for (const Case& c : cases) {
        CObjectSelectDlg dlg;
        RunSelect(c.index, [&](CObjectSelectDlg& d) {
            EXPECT_EQ(ListSelection(d), c.selection) << c.index;
            EXPECT_DOUBLE_EQ(Number(d, IDC_OBJSEL_SIZE_X), c.size.x) << c.index;
            EXPECT_DOUBLE_EQ(Number(d, IDC_OBJSEL_SIZE_Y), c.size.y) << c.index;
            EXPECT_DOUBLE_EQ(Number(d, IDC_OBJSEL_SIZE_Z), c.size.z) << c.index;
            EXPECT_STREQ(Text(d, IDC_OBJSEL_ANGLE), "0") << c.index;
            EXPECT_STREQ(Text(d, IDC_OBJSEL_COLOUR), c.colourText) << c.index;
            PressButton(&d, IDOK);
        }, dlg);
        // Pressing OK without a choice turns -2 into 0, while -1 is kept for an import.
        EXPECT_EQ(dlg.m_object.catalogueIndex, c.resultIndex);
        EXPECT_DOUBLE_EQ(dlg.m_object.size.x, c.size.x);
        EXPECT_DOUBLE_EQ(dlg.m_object.angle, 0);
    }
}

TEST_F(ObjectDialogs, ListEntryBringsItsSizesAndMeshButNotItsColourText)
{
    CObjectSelectDlg dlg;
    size_t boxTriangles = 0;
    int result = RunSelect(-2, [&](CObjectSelectDlg& d) {
        // Remembers the mesh of entry 0, the starting row for index -2, to compare with that of
        // entry 5.
        boxTriangles = PreviewTriangles(*d.m_preview);
        pv::test::SelectItem(&d, IDC_OBJSEL_LIST, 5);
        EXPECT_DOUBLE_EQ(Number(d, IDC_OBJSEL_SIZE_Z), 1.8);
        EXPECT_STREQ(Text(d, IDC_OBJSEL_COLOUR), "10,20,30");  // entry 0's stays
        EXPECT_GT(PreviewTriangles(*d.m_preview), boxTriangles);
        // The preview is scaled by the entry's own sizes, so it follows the list together with the
        // edit fields.
        EXPECT_DOUBLE_EQ(d.m_preview->m_scale.z, 1.8);
        PressButton(&d, IDOK);
    }, dlg);
    EXPECT_EQ(result, IDOK);
    // Shows that the comparison in the script was against a loaded mesh and not an empty preview.
    EXPECT_GT(boxTriangles, 0u);
    EXPECT_EQ(dlg.m_object.catalogueIndex, 5);
    // A catalogue object is identified by its index alone; the name is filled for imports.
    EXPECT_TRUE(dlg.m_object.name.IsEmpty());
    EXPECT_DOUBLE_EQ(dlg.m_object.size.y, 0.35);
    EXPECT_EQ(dlg.m_object.colour, kColour);
}

TEST_F(ObjectDialogs, ImportTakesAReadableMeshAndRefusesABrokenOne)
{
    CObjectSelectDlg dlg;
    int result = RunSelect(2, [&](CObjectSelectDlg& d) {
        size_t tableTriangles = PreviewTriangles(*d.m_preview);
        // The reply has to be queued before the press, because the file dialog is answered while
        // the button is being handled.
        pv::test::QueueFileDialogReply(dir.File("roto.3ds").c_str());
        PressButton(&d, IDC_OBJSEL_IMPORT);
        EXPECT_EQ(BoxesWith(KPWT(49)), 1u);
        EXPECT_EQ(d.m_object.catalogueIndex, 2);  // nothing changed
        EXPECT_EQ(ListSelection(d), 2);
        EXPECT_DOUBLE_EQ(Number(d, IDC_OBJSEL_SIZE_X), 1.2);
        // The refused file must leave the old mesh in the preview, along with the index, row and
        // sizes checked above.
        EXPECT_EQ(PreviewTriangles(*d.m_preview), tableTriangles);

        pv::test::QueueFileDialogReply(dir.File("dos.3ds").c_str());
        PressButton(&d, IDC_OBJSEL_IMPORT);
        EXPECT_EQ(d.m_object.catalogueIndex, -1);
        EXPECT_EQ(ListSelection(d), -1);
        // An import drops the sizes of entry 2, (1.2, 0.8, 0.75), and starts at 1 in each
        // direction.
        EXPECT_DOUBLE_EQ(Number(d, IDC_OBJSEL_SIZE_X), 1.0);
        EXPECT_DOUBLE_EQ(Number(d, IDC_OBJSEL_SIZE_Y), 1.0);
        // The file holds meshes of 10 and 20 triangles; finding 30 in the first mesh shows that
        // the import joins them into one.
        EXPECT_EQ(PreviewTriangles(*d.m_preview), 30u);
        PressButton(&d, IDOK);
    }, dlg);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_object.catalogueIndex, -1);
    EXPECT_STREQ(dlg.m_object.name, dir.File("dos.3ds").c_str());
    EXPECT_DOUBLE_EQ(dlg.m_object.size.z, 1.0);
}

TEST_F(ObjectDialogs, ColourChooserServesTheFirstTwoEntriesOnly)
{
    CObjectSelectDlg dlg;
    RunSelect(0, [&](CObjectSelectDlg& d) {
        // A cancelled chooser must leave the text as it was, still in the form shown at the start.
        // An accepted colour is written in the RGB(...) form instead.
        pv::test::QueueColorDialogCancel();
        PressButton(&d, IDC_OBJSEL_CHOOSE_COLOUR);
        EXPECT_STREQ(Text(d, IDC_OBJSEL_COLOUR), "10,20,30");
        pv::test::QueueColorDialogReply(RGB(200, 100, 50));
        PressButton(&d, IDC_OBJSEL_CHOOSE_COLOUR);
        EXPECT_STREQ(Text(d, IDC_OBJSEL_COLOUR), "RGB(200,100,50)");
        pv::test::SelectItem(&d, IDC_OBJSEL_LIST, 3);
        pv::test::QueueColorDialogReply(RGB(1, 1, 1));
        PressButton(&d, IDC_OBJSEL_CHOOSE_COLOUR);  // no chooser for entry 3
        EXPECT_STREQ(Text(d, IDC_OBJSEL_COLOUR), "RGB(200,100,50)");
        bool ok = false;
        COLORREF left = 0;
        // Taking the reply proves that entry 3 opened no chooser, and also empties the queue so
        // that a later dialog does not receive it.
        EXPECT_TRUE(pv::test::TakeColorDialogReply(ok, left));  // the reply was never taken
        PressButton(&d, IDOK);
    }, dlg);
    // The colour chosen for entry 0 is kept although entry 3 is selected when OK is pressed.
    EXPECT_EQ(dlg.m_object.colour, RGB(200, 100, 50));
}

// Both dialogs check the same fields the same way; each row runs on each dialog.
TEST_F(ObjectDialogs, TypedSizesAndAngleAreChecked)
{
    // The rows fix the limits: sizes must be above 0, so 0.001 passes and 0 does not, and the
    // angle runs from 0 up to but not including 360. Several bad fields turn red together but
    // bring up a single box.
    struct Case {
        const char* x;
        const char* y;
        const char* z;
        const char* angle;
        bool accepted;
        bool red[4];  // x, y, z, angle
        bool box74;
    } cases[] = {
        {"1", "1", "1", "0", true, {}, false},
        {"0.001", "2", "3", "359.99", true, {}, false},
        {"0", "1", "1", "0", false, {true, false, false, false}, true},
        {"1", "-2", "0", "45", false, {false, true, true, false}, true},
        {"1", "1", "1", "360", false, {false, false, false, true}, true},
        {"1", "1", "1", "-0.01", false, {false, false, false, true}, true},
        {"abc", "1", "1", "0", false, {}, false},  // not a number: the exchange stops first
        {"inf", "1", "1", "0", false, {}, false},
    };
    struct Ids {
        UINT dialog;
        int x, y, z, angle;
    } dialogs[] = {
        {IDD_OBJECT_SELECT, IDC_OBJSEL_SIZE_X, IDC_OBJSEL_SIZE_Y, IDC_OBJSEL_SIZE_Z, IDC_OBJSEL_ANGLE},
        {IDD_OBJECT_PROPERTIES, IDC_OBJPROPS_SIZE_X, IDC_OBJPROPS_SIZE_Y, IDC_OBJPROPS_SIZE_Z, IDC_OBJPROPS_ANGLE},
    };
    for (const Ids& ids : dialogs) {
        for (const Case& c : cases) {
            // Cleared for each row, since the box counts below concern one dialog run.
            pv::test::ClearMessageBoxes();
            CPlainColorEdit* edits[4] = {};
            OnNextDialog(ids.dialog, [&](CDialog& d) {
                TypeText(&d, ids.x, c.x);
                TypeText(&d, ids.y, c.y);
                TypeText(&d, ids.z, c.z);
                TypeText(&d, ids.angle, c.angle);
                PressButton(&d, IDOK);
                // The colours are read here, while the controls still exist. After a refused OK
                // the script presses nothing more, so the test counts on DoModal() returning once
                // the script ends.
                const int editIds[4] = {ids.x, ids.y, ids.z, ids.angle};
                for (int i = 0; i < 4; i++) {
                    edits[i] = dynamic_cast<CPlainColorEdit*>(d.GetDlgItem(editIds[i]));
                    // A failure here leaves only the script, not the test, but it does prevent the
                    // null pointer from being used below.
                    ASSERT_NE(edits[i], nullptr);
                    // Compares both ways, so a valid field that turns red fails as well.
                    EXPECT_EQ(edits[i]->TextColor() == RGB(255, 0, 0), c.red[i]) << c.x << " " << i;
                }
            });
            int result = 0;
            if (ids.dialog == IDD_OBJECT_SELECT) {
                CObjectSelectDlg dlg;
                dlg.m_objectFolder = objtest::kObjectFolder;
                dlg.m_defaultSizeTable = &sizes;
                dlg.m_object.catalogueIndex = 0;
                result = int(dlg.DoModal());
            } else {
                CObjectPropertiesDlg dlg;
                // Marks the dialog as showing one object. Without it the position, size and colour
                // fields are disabled and there would be no sizes to check.
                dlg.m_hasPreview = 1;
                dlg.m_objectFolder = objtest::kObjectFolder;
                dlg.m_object.catalogueIndex = 0;
                dlg.m_object.size = Point3D(1, 1, 1);
                result = int(dlg.DoModal());
            }
            EXPECT_EQ(result == IDOK, c.accepted) << ids.dialog << " " << c.x << " " << c.angle;
            EXPECT_EQ(BoxesWith(KPWT(74)), c.box74 ? 1u : 0u) << ids.dialog << " " << c.x << " " << c.angle;
            // Every refusal must show some box. For "abc" and "inf" it is a different one from
            // text 74, and no field turns red.
            EXPECT_EQ(pv::test::ShownMessageBoxes().empty(), c.accepted) << ids.dialog << " " << c.x;
        }
    }
}

TEST_F(ObjectDialogs, PropertiesOfOneObjectShowItsFieldsRounded)
{
    struct Case {
        int index;
        bool colourEnabled;
        const char* colourText;
    } cases[] = {{2, false, ""}, {0, true, "RGB(10,20,30)"}};
    // Colour can be edited for entry 0 but not for entry 2, whose colour text stays empty even
    // though the object has a colour.
    for (const Case& c : cases) {
        CObjectPropertiesDlg dlg;
        dlg.m_hasPreview = 1;
        dlg.m_objectFolder = objtest::kObjectFolder;
        dlg.m_object.catalogueIndex = c.index;
        dlg.m_object.position = Point3D(1.2345, -2.001, 0.5);
        dlg.m_object.size = Point3D(1.2, 0.8, 0.75);
        dlg.m_object.angle = 30;
        dlg.m_object.colour = kColour;
        OnNextDialog(IDD_OBJECT_PROPERTIES, [&](CDialog& d) {
            CString caption;
            d.GetWindowText(caption);
            EXPECT_STREQ(caption, dlg.m_object.GetDisplayName(objtest::kObjectFolder, 0));
            // Without this, two empty strings would satisfy the comparison above.
            EXPECT_FALSE(caption.IsEmpty());
            EXPECT_STREQ(Text(d, IDC_OBJPROPS_POS_X), "1.23");
            EXPECT_STREQ(Text(d, IDC_OBJPROPS_POS_Y), "-2");
            EXPECT_STREQ(Text(d, IDC_OBJPROPS_ANGLE), "30");
            EXPECT_EQ(d.GetDlgItem(IDC_OBJPROPS_COLOUR)->IsWindowEnabled() != 0, c.colourEnabled);
            EXPECT_STREQ(Text(d, IDC_OBJPROPS_COLOUR), c.colourText);
            PressButton(&d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // OK stores what the fields show, so even an untouched dialog rounds the object: 1.2345
        // becomes 1.23 and -2.001 becomes -2.
        EXPECT_DOUBLE_EQ(dlg.m_object.position.x, 1.23);
        EXPECT_DOUBLE_EQ(dlg.m_object.position.y, -2.0);
        EXPECT_DOUBLE_EQ(dlg.m_object.size.z, 0.75);
        EXPECT_DOUBLE_EQ(dlg.m_object.angle, 30);
    }
}

TEST_F(ObjectDialogs, PropertiesOfSeveralObjectsChangeOnlyTheAngle)
{
    // m_hasPreview is left unset, which is how the dialog is told that it stands for several
    // objects.
    CObjectPropertiesDlg dlg;
    dlg.m_objectFolder = objtest::kObjectFolder;
    OnNextDialog(IDD_OBJECT_PROPERTIES, [&](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_STREQ(caption, KPWT(86));
        for (int id : {IDC_OBJPROPS_POS_X, IDC_OBJPROPS_POS_Y, IDC_OBJPROPS_POS_Z, IDC_OBJPROPS_SIZE_X,
                       IDC_OBJPROPS_SIZE_Y, IDC_OBJPROPS_SIZE_Z, IDC_OBJPROPS_COLOUR})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_STREQ(Text(d, IDC_OBJPROPS_ANGLE), "0");
        // The preview control must not be created at all in this mode, so mouse handling has to
        // manage without one.
        EXPECT_EQ(d.GetDlgItem(IDC_OBJECT_PREVIEW), nullptr);
        pv::test::Drag(&d, CPoint(50, 50), CPoint(80, 90));  // no preview, nothing to turn
        TypeText(&d, IDC_OBJPROPS_ANGLE, "90");
        PressButton(&d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The common angle comes back in m_angle, not in m_object.
    EXPECT_DOUBLE_EQ(dlg.m_angle, 90);
}

TEST_F(ObjectDialogs, DragOverThePreviewTurnsItAndHoldsTheMouse)
{
    CObjectSelectDlg dlg;
    RunSelect(0, [&](CObjectSelectDlg& d) {
        CObjectGLWnd& p = *d.m_preview;
        const CRect r(d.m_previewRect);
        // Far enough inside the preview for the moves of up to 40 pixels below to stay over it; a
        // move outside is ignored.
        const CPoint start(r.left + 100, r.top + 100);
        pv::test::MouseDown(&d, start);
        EXPECT_EQ(CWnd::GetCapture(), &d);
        pv::test::MouseMove(&d, CPoint(start.x + 10, start.y + 20), MK_LBUTTON);
        // One pixel is one degree: 20 down takes the polar angle from 54.735 to 34.735, and 10 to
        // the right takes the azimuth from 45 to 35.
        EXPECT_DOUBLE_EQ(p.m_camera.polar, 54.735 - 20);
        EXPECT_DOUBLE_EQ(p.m_camera.azimuth, 45 - 10);
        Point3D eye = PreviewEye(p.m_camera);
        // The eye must be recomputed from the camera on each turn, or the picture would not follow
        // the angles.
        EXPECT_DOUBLE_EQ(p.m_eye.z, eye.z);
        // With Shift held, the vertical movement changes the distance; the azimuth is still 35
        // afterwards.
        pv::test::MouseMove(&d, CPoint(start.x + 10, start.y + 40), MK_LBUTTON | MK_SHIFT);
        EXPECT_DOUBLE_EQ(p.m_camera.distance, 6.0);
        pv::test::MouseMove(&d, CPoint(r.right + 50, start.y), MK_LBUTTON);  // outside: nothing
        EXPECT_DOUBLE_EQ(p.m_camera.azimuth, 35);
        // The button is released outside the preview. The dialog still has to let go of the mouse,
        // or it would go on receiving the input of other windows.
        pv::test::MouseUp(&d, CPoint(r.right + 50, start.y));
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_FALSE(d.m_drag.Dragging());

        // The capture taken away mid-drag ends the drag at the next move.
        pv::test::MouseDown(&d, start);
        ReleaseCapture();
        // The button is still reported as down, so only the lost capture can tell the dialog that
        // the drag is over. Turning by these 30 pixels would have changed the azimuth from 35 to
        // 5.
        pv::test::MouseMove(&d, CPoint(start.x + 30, start.y), MK_LBUTTON);
        EXPECT_FALSE(d.m_drag.Dragging());
        EXPECT_DOUBLE_EQ(p.m_camera.azimuth, 35);
        // A second move shows that the drag stays ended and does not resume while the button is
        // down.
        pv::test::MouseMove(&d, CPoint(start.x + 60, start.y), MK_LBUTTON);
        EXPECT_DOUBLE_EQ(p.m_camera.azimuth, 35);
        pv::test::PressKey(&d, VK_ESCAPE);
    }, dlg);
}

}  // namespace
