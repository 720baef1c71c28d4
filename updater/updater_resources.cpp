/*
 * Describes the two updater dialogs and paints their artwork at run time, so no image files are
 * needed. RegisterUpdaterResources hands everything to the window layer under the numbers by which
 * the dialogs ask for it, so it must run before a dialog is built. The icon and the about picture
 * come from the same drawing at two sizes.
 */
#include "updater/updater_resources.h"

#include <QImage>
#include <QPainter>

#include "platform/dlgtemplate.h"
#include "platform/gdi.h"
#include "platform/resource.h"

namespace {

// The number 102 must equal CUpdaterDlg::IDD. The language label and the Exit button are blank
// because OnInitDialog fills them, while "Update" stays fixed: text 2 of each language refers to
// the button by that word.
const DlgTemplate kUpdaterTemplate = {
    102, 260, 170, "PalvendoUpdater", "MS Sans Serif", 8, true, true, 0,
    {
        {CtlKind::Progress, IDC_UPDATER_PROGRESS, "", 7, 7, 246, 10, 0},
        {CtlKind::LText, IDC_UPDATER_STEP, "", 7, 21, 246, 9, 0},
        {CtlKind::ListBox, IDC_UPDATER_LOG, "", 7, 33, 246, 108, WS_TABSTOP | WS_VSCROLL | WS_BORDER},
        {CtlKind::LText, IDC_UPDATER_LANGUAGE_LABEL, "", 7, 152, 40, 9, 0, true},
        {CtlKind::ComboBox, IDC_UPDATER_LANGUAGE, "", 50, 150, 70, 60, WS_TABSTOP | CBS_DROPDOWNLIST, true},
        {CtlKind::DefPushButton, IDOK, "Update", 149, 149, 50, 14},
        {CtlKind::PushButton, IDCANCEL, "", 203, 149, 50, 14},
    }};

// The string with \xE9 is split because the "c" after it would otherwise be read as another hex
// digit.
const DlgTemplate kAboutTemplate = {
    100, 230, 104, "PalvendoUpdater", "MS Sans Serif", 8, true, true, 0,
    {
        {CtlKind::Bitmap, IDC_STATIC, "", 9, 9, 40, 40, 0, false, false, kAboutPicture},
        {CtlKind::LText, IDC_STATIC, "PalvendoUpdater 1.0", 60, 10, 160, 9, 0},
        {CtlKind::LText, IDC_STATIC, "Actualizaciones de Palvendo VX 2.0", 60, 22, 160, 9, 0},
        {CtlKind::CText, IDC_STATIC, "Palvendo\nAsistencia t\xE9" "cnica\nwww.palvendo.example", 60, 40, 160, 30, 0},
        {CtlKind::DefPushButton, IDOK, "Aceptar", 90, 82, 50, 14},
    }};

// A down arrow into a tray on a blue square: the updater's own mark.
QImage DrawMark(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels; clearing it keeps the corners outside the rounded
    // square transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 84, 166));
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    p.setBrush(Qt::white);
    // Shapes are laid out on a 16 by 16 grid: at size 32 a unit is 2 pixels, so the arrow's tip at
    // (8, 11) falls on (16, 22).
    const double u = size / 16.0;
    const QPointF arrow[] = {{6.5 * u, 2 * u}, {9.5 * u, 2 * u}, {9.5 * u, 7 * u}, {12 * u, 7 * u},
                             {8 * u, 11 * u},  {4 * u, 7 * u},   {6.5 * u, 7 * u}};
    p.drawPolygon(arrow, 7);
    p.drawRect(QRectF(3 * u, 12.5 * u, 10 * u, 1.5 * u));
    return image;
}

}  // namespace

void RegisterUpdaterResources()
{
    pv::RegisterDialogTemplate(&kUpdaterTemplate);
    pv::RegisterDialogTemplate(&kAboutTemplate);
    pv::RegisterIconResource(kUpdaterIcon, DrawMark(32));
    pv::RegisterBitmapResource(kAboutPicture, DrawMark(60));
    pv::RegisterStringResource(kAboutMenuString, "&PalvendoUpdater...");
}
