// A demonstration dialog drawn offscreen to a PNG in the build folder, checked against its template.
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/grid.h"
#include "platform/resource.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// Shows a modal dialog offscreen and checks both its layout and its drawn pixels against a
// template. The template, an icon and a bitmap are registered first, since the dialog finds them
// by number when it runs. A scripted callback then fills the controls, grabs an image, notes the
// rectangles of some controls and ends the dialog. The checks run after DoModal has returned, on
// copies held in local variables, because the controls are only reached while the dialog is open.
const DlgTemplate kDemo{
    .id = 9201,
    .cx = 260,
    .cy = 170,
    .caption = "Demonstration",
    .controls = {
        {.kind = CtlKind::GroupBox, .id = 1001, .text = "Room", .x = 7, .y = 7, .cx = 120, .cy = 72},
        {.kind = CtlKind::LText, .id = 1002, .text = "Name:", .x = 14, .y = 20, .cx = 30, .cy = 8},
        {.kind = CtlKind::Edit, .id = 1006, .text = "Sala 1", .x = 46, .y = 18, .cx = 74, .cy = 12},
        {.kind = CtlKind::CheckBox, .id = 1054, .text = "Transparent", .x = 14, .y = 36, .cx = 100, .cy = 10},
        {.kind = CtlKind::RadioButton, .id = 1024, .text = "Plan", .x = 14, .y = 50, .cx = 40, .cy = 10, .style = WS_TABSTOP | WS_GROUP},
        {.kind = CtlKind::RadioButton, .id = 1025, .text = "3D", .x = 60, .y = 50, .cx = 40, .cy = 10},
        {.kind = CtlKind::ComboBox, .id = 1061, .x = 14, .y = 62, .cx = 106, .cy = 60, .style = WS_TABSTOP | CBS_DROPDOWNLIST},
        {.kind = CtlKind::ListBox, .id = 1000, .x = 134, .y = 7, .cx = 119, .cy = 50, .style = WS_TABSTOP | LBS_NOTIFY | WS_VSCROLL},
        {.kind = CtlKind::Progress, .id = 1021, .x = 134, .y = 62, .cx = 119, .cy = 10},
        {.kind = CtlKind::Grid, .id = 1022, .x = 7, .y = 86, .cx = 180, .cy = 56, .gridRows = 4, .gridCols = 3},
        {.kind = CtlKind::Icon, .id = 1030, .x = 200, .y = 90, .image = 9179},
        {.kind = CtlKind::Edit, .id = 1007, .text = "Multi-line\r\nread-only", .x = 194, .y = 112, .cx = 59, .cy = 30,
         .style = ES_MULTILINE | ES_READONLY},
        {.kind = CtlKind::Bitmap, .id = 1031, .x = 230, .y = 90, .cx = 10, .cy = 10, .image = 9130},
        {.kind = CtlKind::PushButton, .id = 1041, .x = 7, .y = 147, .cx = 22, .cy = 18, .style = WS_TABSTOP | BS_ICON, .image = 9179},
        {.kind = CtlKind::DefPushButton, .id = 1, .text = "OK", .x = 140, .y = 149, .cx = 50, .cy = 14},
        {.kind = CtlKind::PushButton, .id = 2, .text = "Cancel", .x = 203, .y = 149, .cx = 50, .cy = 14},
    }};

// The fill comes first because a new QImage holds undefined pixels. The disc is centred on (16,
// 16), so a sample from the middle of the icon meets solid green and neither the outline nor the
// transparent corners.
QImage MakeIcon()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(2, 2, 28, 28);
    return img;
}

TEST(DemoDialog, DrawnOffscreenWithTheControlsWhereItsTemplatePutsThem)
{
    EnsureTestApp();
    pv::RegisterDialogTemplate(&kDemo);
    pv::RegisterIconResource(9179, MakeIcon());
    QImage bitmap(40, 20, QImage::Format_RGB32);
    // The red is one that the rest of the test does not set, so finding it in the grabbed image
    // shows that the bitmap was drawn: 200 is 0xC8, hence the 0xC80000 compared below.
    bitmap.fill(qRgb(200, 0, 0));
    pv::RegisterBitmapResource(9130, bitmap);
    CDialog dlg(9201);
    QImage shot;
    std::vector<std::pair<int, CRect>> places;
    // The callback runs inside DoModal and writes to locals captured by reference. The casts are
    // unchecked, so each id used here must keep the control kind it has in the template.
    pv::test::OnNextDialog(9201, [&](CDialog& d) {
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(1061));
        combo->AddString("Luminaire A");
        combo->SetCurSel(0);
        auto* list = static_cast<CListBox*>(d.GetDlgItem(1000));
        for (const char* s : {"Room 1", "Room 2", "Corridor"})
            list->AddString(s);
        list->SetCurSel(1);
        static_cast<CProgressCtrl*>(d.GetDlgItem(1021))->SetPos(60);
        static_cast<CButton*>(d.GetDlgItem(1054))->SetCheck(BST_CHECKED);
        static_cast<CButton*>(d.GetDlgItem(1024))->SetCheck(BST_CHECKED);
        auto* grid = static_cast<CMSFlexGrid*>(d.GetDlgItem(1022));
        grid->SetTextMatrix(0, 1, "R");
        grid->SetTextMatrix(0, 2, "G");
        grid->SetTextMatrix(1, 0, "Wall");
        grid->SetTextMatrix(1, 1, "200");
        // Grabbed after the controls are filled, so the saved picture shows their contents, and
        // before EndDialog, while the dialog is still open.
        shot = pv::test::GrabWindow(&d);
        // The order of these ids is the order of the expected list, as the two vectors are
        // compared element by element. A control that is not found adds no entry, which makes that
        // comparison fail.
        for (int id : {1, 1000, 1006, 1022, 1031})
            if (CWnd* c = d.GetDlgItem(id)) {
                CRect r;
                c->GetWindowRect(&r);
                d.ScreenToClient(&r);
                places.push_back({id, r});
            }
        d.EndDialog(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(PV_BINARY_DIR "/demo_dialog.png"));
    // The template's 260 by 170 units at 1.5 and 1.625 pixels each: 390 across, and 276.25 down,
    // rounded to 276.
    EXPECT_EQ(shot.size(), QSize(390, 276));
    // Place and size are rounded separately. List 1000 starts at 134 * 1.5 = 201 and is 119 * 1.5
    // = 178.5, so 179, wide, which puts its right edge at 380.
    const std::vector<std::pair<int, CRect>> expected{
        {1, CRect(210, 242, 285, 265)},
        {1000, CRect(201, 11, 380, 92)},
        {1006, CRect(69, 29, 180, 49)},
        {1022, CRect(11, 140, 281, 231)},
        {1031, CRect(345, 146, 385, 166)},   // a bitmap static takes its bitmap's size
    };
    EXPECT_EQ(places, expected);
    // The dialog's face shows between the controls; the grid's fixed row is drawn inside its rectangle.
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF keeps red in its low byte and a QRgb keeps it in the third, so the colour is
    // rebuilt channel by channel. The mask drops the alpha byte.
    EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFF, qRgb(GetRValue(face), GetGValue(face), GetBValue(face)) & 0xFFFFFF);
    EXPECT_NE(shot.pixel(11 + 100, 140 + 3), shot.pixel(11 + 100, 140 + 40)) << "fixed row and cells differ";
    EXPECT_EQ(shot.pixel(365, 156) & 0xFFFFFF, 0xC80000u) << "the bitmap";
    // Button 1041 starts at (11, 239) and is 33 by 29 pixels, so this offset is about its middle,
    // where the centred icon is green.
    EXPECT_EQ(shot.pixel(11 + 16, 239 + 15) & 0xFFFFFF, 0x008000u) << "the icon on button 1041";
}

}  // namespace
