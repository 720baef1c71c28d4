// Both dialogs as they appear, in Spanish and English: the preview shows the mesh in
// the dialog's picture, and the pictures are kept beside the build to be looked at.
#include <gtest/gtest.h>

#include <QDir>

#include "editors/objects/object_props_dlg.h"
#include "editors/objects/object_select_dlg.h"
#include "platform/testhooks.h"
#include "tests/object_dialogs/object_test_support.h"

namespace {

const QString kScreens = PV_BINARY_DIR "/screens";

// The picture of the open dialog, saved under name; the preview's centre and corner.
void Shoot(CDialog& d, const RECT& preview, const QString& name, objtest::Rgb& centre, objtest::Rgb& corner)
{
    QImage picture = pv::test::GrabWindow(&d);
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(kScreens);
    picture.save(kScreens + "/" + name + ".png");
    centre = objtest::PixelAt(picture, (preview.left + preview.right) / 2, (preview.top + preview.bottom) / 2);
    corner = objtest::PixelAt(picture, preview.left + 2, preview.top + 2);
}

TEST(ObjectDialogScreens, PreviewShowsTheMeshInBothLanguages)
{
    for (int language : {0, 1}) {
        objtest::UseLanguage(language);
        DefaultSizeTable sizes;
        sizes.Load(objtest::kObjectFolder + "\\defsize.dat");
        const QString suffix = language == 0 ? "_es" : "_en";
        objtest::Rgb centre{}, corner{};

        CObjectSelectDlg select;
        select.m_object.catalogueIndex = 4;  // the cabinet
        select.m_objectFolder = objtest::kObjectFolder;
        select.m_defaultSizeTable = &sizes;
        select.m_nameList = language;
        pv::test::OnNextDialog(IDD_OBJECT_SELECT, [&](CDialog& d) {
            Shoot(d, select.m_previewRect, "object_select" + suffix, centre, corner);
        });
        select.DoModal();
        EXPECT_GT(centre.r + centre.g + centre.b, 150) << language;
        EXPECT_EQ(corner.r + corner.g + corner.b, 0) << language;

        CObjectPropertiesDlg props;
        props.m_hasPreview = 1;
        props.m_object.catalogueIndex = 3;  // a chair
        props.m_object.size = Point3D(0.45, 0.5, 0.9);
        props.m_object.position = Point3D(2.5, 1.25, 0);
        props.m_objectFolder = objtest::kObjectFolder;
        props.m_nameList = language;
        pv::test::OnNextDialog(IDD_OBJECT_PROPERTIES, [&](CDialog& d) {
            pv::test::Drag(&d, CPoint(150, 150), CPoint(170, 130));
            Shoot(d, props.m_previewRect, "object_properties" + suffix, centre, corner);
        });
        props.DoModal();
        EXPECT_EQ(corner.r + corner.g + corner.b, 0) << language;
    }
}

}  // namespace
