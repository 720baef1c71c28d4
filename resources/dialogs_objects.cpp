// Dialog templates of the objects editor's dialogs, object selection and object
// properties, and the pictures of their preview buttons. The preview takes the left
// 310 x 310 pixels; the controls stand to its right.
#include "resources/resource_tables.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/resource.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The colour is shown but not typed; it is changed through the << button beside it.
const DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
const DWORD kIconButton = BS_ICON | WS_TABSTOP;

// Template units are not pixels: with a base unit 6 pixels wide, x 210 becomes 210 * 6 / 4 = 315,
// just past the preview. Moving a control further left would put it over the picture.
const DlgTemplate kObjectSelect{
    IDD_OBJECT_SELECT, 350, 200, "Selecci\xf3n de Objeto", "MS Sans Serif", 8, true, true, 0,
    {
        {K::ListBox, IDC_OBJSEL_LIST, "", 210, 7, 133, 70, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::GroupBox, IDC_OBJSEL_GROUP, "Propiedades", 210, 80, 133, 72, WS_TABSTOP},
        {K::LText, IDC_OBJSEL_SIZE_X_LABEL, "Tama\xf1o X (m):", 216, 93, 70, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJSEL_SIZE_X, "", 290, 91, 45, 12, kLine},
        {K::LText, IDC_OBJSEL_SIZE_Y_LABEL, "Tama\xf1o Y (m):", 216, 108, 70, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJSEL_SIZE_Y, "", 290, 106, 45, 12, kLine},
        {K::LText, IDC_OBJSEL_SIZE_Z_LABEL, "Tama\xf1o Z (m):", 216, 123, 70, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJSEL_SIZE_Z, "", 290, 121, 45, 12, kLine},
        {K::LText, IDC_OBJSEL_ANGLE_LABEL, "Giro Z", 216, 138, 70, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJSEL_ANGLE, "", 290, 136, 45, 12, kLine},
        {K::LText, IDC_OBJSEL_COLOUR_LABEL, "Color", 210, 160, 28, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJSEL_COLOUR, "", 240, 158, 58, 12, kReadOnly},
        {K::PushButton, IDC_OBJSEL_CHOOSE_COLOUR, "<<", 301, 158, 42, 12, WS_TABSTOP},
        {K::PushButton, IDC_OBJSEL_REFRESH, "", 210, 176, 22, 20, kIconButton},
        {K::PushButton, IDC_OBJSEL_IMPORT, "", 235, 176, 22, 20, kIconButton},
        {K::DefPushButton, IDOK, "OK", 296, 176, 22, 20, kIconButton},
        {K::PushButton, IDCANCEL, "Cancel", 321, 176, 22, 20, kIconButton},
    }};

// Position and size have one label for three edits in the order X, Y, Z, 41 units apart. The
// dialog has the same size and the same left column limit as the object selection, so the preview
// fits both.
const DlgTemplate kObjectProperties{
    IDD_OBJECT_PROPERTIES, 350, 200, "Propiedades", "MS Sans Serif", 8, true, true, 0,
    {
        {K::GroupBox, IDC_OBJPROPS_GROUP, "Datos del objeto", 210, 5, 133, 150, WS_TABSTOP},
        {K::LText, IDC_OBJPROPS_POS_LABEL, "Posici\xf3n:", 216, 17, 120, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJPROPS_POS_X, "", 216, 28, 38, 12, kLine},
        {K::Edit, IDC_OBJPROPS_POS_Y, "", 257, 28, 38, 12, kLine},
        {K::Edit, IDC_OBJPROPS_POS_Z, "", 298, 28, 38, 12, kLine},
        {K::LText, IDC_OBJPROPS_SIZE_LABEL, "Dimensiones", 216, 47, 120, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJPROPS_SIZE_X, "", 216, 58, 38, 12, kLine},
        {K::Edit, IDC_OBJPROPS_SIZE_Y, "", 257, 58, 38, 12, kLine},
        {K::Edit, IDC_OBJPROPS_SIZE_Z, "", 298, 58, 38, 12, kLine},
        {K::LText, IDC_OBJPROPS_ANGLE_LABEL, "Giro Z", 216, 80, 70, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJPROPS_ANGLE, "", 290, 78, 46, 12, kLine},
        {K::LText, IDC_OBJPROPS_COLOUR_LABEL, "Color", 216, 100, 120, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJPROPS_COLOUR, "", 216, 111, 84, 12, kReadOnly},
        {K::PushButton, IDC_OBJPROPS_CHOOSE_COLOUR, "<<", 303, 111, 33, 12, WS_TABSTOP},
        {K::PushButton, IDC_OBJPROPS_REFRESH, "", 210, 176, 22, 20, kIconButton},
        {K::DefPushButton, IDOK, "OK", 296, 176, 22, 20, kIconButton},
        {K::PushButton, IDCANCEL, "Cancel", 321, 176, 22, 20, kIconButton},
    }};

// The format has an alpha channel so that the button's face shows around the drawing.
QImage BlankIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this fill the background would be random.
    image.fill(Qt::transparent);
    return image;
}

// Two arrows around a circle: the preview drawn again.
QImage RefreshIcon()
{
    QImage image = BlankIcon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 110, 0), 3));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // runs from 30 to 300 degrees and leaves a gap of 90 at the lower right.
    p.drawArc(QRectF(7, 7, 18, 18), 30 * 16, 270 * 16);
    p.setBrush(QColor(0, 110, 0));
    // The arrowhead lies over the start of the arc: at 30 degrees on a radius of 9 round (16, 16)
    // that is about (23.8, 11.5).
    p.drawPolygon(QPolygonF({QPointF(22, 3), QPointF(29, 10), QPointF(20, 12)}));
    return image;
}

// A box with an arrow going into it: a 3DS file brought in.
QImage ImportIcon()
{
    QImage image = BlankIcon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(230, 190, 90));
    // The box is drawn before the arrow so that the arrow lies on top of it.
    p.drawRect(QRectF(5, 15, 22, 13));
    p.setPen(QPen(QColor(0, 0, 160), 3));
    p.drawLine(QPointF(16, 2), QPointF(16, 18));
    p.setBrush(QColor(0, 0, 160));
    // The tip at y 21 lies below the box's upper edge at 15, which makes the arrow look as if it
    // enters. The head is drawn after the shaft and covers its end at 18.
    p.drawPolygon(QPolygonF({QPointF(10, 13), QPointF(22, 13), QPointF(16, 21)}));
    return image;
}

}  // namespace

namespace pv {

// The pictures are drawn here at registration, so they need no image files. Both dialogs have a
// refresh button, while the import button is in the object selection alone. Registration must come
// before either dialog is opened.
void RegisterObjectDialogs()
{
    RegisterDialogTemplate(&kObjectSelect);
    RegisterDialogTemplate(&kObjectProperties);
    RegisterIconResource(IDI_REFRESH_PREVIEW, RefreshIcon());
    RegisterIconResource(IDI_IMPORT_3DS, ImportIcon());
}

}  // namespace pv
