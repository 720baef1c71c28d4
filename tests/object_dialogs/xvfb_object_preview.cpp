// The object preview's real GL surface on an X server, inside the selection dialog.
#include <gtest/gtest.h>

#include "editors/objects/object_select_dlg.h"
#include "platform/glwidget.h"
#include "platform/testhooks.h"
#include "tests/object_dialogs/object_test_support.h"

namespace {

// Opens the selection dialog on a real X server and drives it from a handler that runs while
// DoModal blocks. The handler waits for the GL surface, grabs a picture, drags across the preview
// and grabs again to see that the picture changed. It must be registered before DoModal, and its
// Escape is what ends the dialog with IDCANCEL.
TEST(XvfbObjectPreview, DrawsTheMeshOnItsSurfaceAndTurnsWithADrag)
{
    objtest::UseLanguage(0);
    pv::test::SetScripting(true);  // the X server's dialogs follow the script too
    DefaultSizeTable sizes;
    CObjectSelectDlg dlg;
    dlg.m_object.catalogueIndex = 0;  // the grey box
    dlg.m_objectFolder = objtest::kObjectFolder;
    dlg.m_defaultSizeTable = &sizes;
    pv::test::OnNextDialog(IDD_OBJECT_SELECT, [&](CDialog& d) {
        auto* surface = dlg.m_preview->Widget()->findChild<pv::GLWidget*>();
        ASSERT_NE(surface, nullptr);
        ASSERT_TRUE(pv::test::PumpUntil([&] { return surface->isValid(); }, 10000));
        dlg.m_preview->Invalidate(FALSE);
        pv::test::ProcessEvents();
        // Both grabs are converted to the same format, so the later comparison is about pixels
        // only.
        QImage picture = surface->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        objtest::Rgb centre = objtest::PixelAt(picture, picture.width() / 2, picture.height() / 2);
        objtest::Rgb corner = objtest::PixelAt(picture, 2, 2);
        EXPECT_GT(centre.r, 120);
        EXPECT_EQ(corner.r + corner.g + corner.b, 0);

        const CRect r(dlg.m_previewRect);
        pv::test::Drag(&d, CPoint(r.left + 100, r.top + 100), CPoint(r.left + 160, r.top + 100));
        // Sixty pixels to the right subtract 60 degrees from the starting 45, and -15 is kept
        // without wrapping.
        EXPECT_DOUBLE_EQ(dlg.m_preview->m_camera.azimuth, 45 - 60);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        pv::test::ProcessEvents();
        EXPECT_NE(surface->grabFramebuffer().convertToFormat(QImage::Format_ARGB32), picture);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
