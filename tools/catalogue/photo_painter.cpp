/*
 * Paints a simple picture of a luminaire, encodes it as BMP and stores it with marker bytes set at
 * fixed offsets. PaintCatalogPhoto lays the background and picks one drawing function by style
 * name; these share the small helpers for shadow, body shading, lenses and charge light. Painting
 * order is depth: shadow first, then body, then details, with the charge light on top. The helpers
 * leave their own pen and brush in the painter, so each function sets both again before its next
 * shape.
 */
#include "tools/catalogue/photo_painter.h"

#include <cmath>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "lighting/catalogue_photo.h"

namespace {

// The drawing functions centre their shapes with these sizes, but many offsets are plain pixels
// chosen for 320 x 240.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

const QColor kBodyLight(250, 250, 248);
const QColor kBodyShade(196, 198, 202);
const QColor kEdge(150, 152, 158);
const QColor kCharge(40, 190, 70);

// Shades from light at the top of r to darker at its bottom, so r should be the box of the shape
// to be filled.
QLinearGradient BodyGradient(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kBodyLight);
    g.setColorAt(1, kBodyShade);
    return g;
}

void Shadow(QPainter& p, const QRectF& r)
{
    // The gradient is a circle of half the width, while the ellipse is much flatter. It therefore
    // fades out fully at the left and right ends but is cut off while still dark above and below.
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, 70));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

void ChargeLed(QPainter& p, QPointF at)
{
    p.setPen(QPen(QColor(20, 110, 40), 1));
    p.setBrush(kCharge);
    p.drawEllipse(at, 3.5, 3.5);
}

void Lens(QPainter& p, QPointF at, double r)
{
    // The bright spot sits up and to the left by a third of r each way. The far rim is then about
    // 1.47 r from it, just past the gradient's 1.4 r, so the darkest colour is reached at the
    // lower right.
    QRadialGradient g(at - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(214, 226, 238));
    g.setColorAt(1, QColor(160, 172, 186));
    p.setPen(QPen(kEdge, 1));
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

void Downlight(QPainter& p, int variant)
{
    // Variant 1 gives a radius of 78 and variant 2 gives 86. The centre is at y = 114, so variant
    // 5 with 110 still fits and variant 6 with 118 would be cut at the top.
    const double r = 70 + 8 * variant;
    const QPointF c(kWidth / 2.0, kHeight / 2.0 - 6);
    // Reaches from 0.7 r to 1.2 r below the centre; the body painted next covers its upper part.
    Shadow(p, QRectF(c.x() - r * 1.1, c.y() + r * 0.7, 2.2 * r, 0.5 * r));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(BodyGradient(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)));
    p.drawEllipse(c, r, r);
    Lens(p, c, r * 0.62);
    for (int i = 0; i < 2 + variant; ++i) {
        // 6.2831853 is a full turn, shared equally: variant 1 places 3 small lenses 120 degrees
        // apart.
        const double a = 6.2831853 * i / (2 + variant);
        Lens(p, c + QPointF(std::cos(a), std::sin(a)) * r * 0.3, r * 0.09);
    }
    // 0.78 r falls on the ring between the large lens, which ends at 0.62 r, and the rim.
    ChargeLed(p, c + QPointF(r * 0.78, 0));
}

void Bulkhead(QPainter& p, int variant)
{
    // Only the width grows with the variant, 232 for variant 1; variant 8 gives 316, the last that
    // fits the 320 of the image.
    const double w = 220 + 12 * variant, h = 84;
    const QRectF body((kWidth - w) / 2, (kHeight - h) / 2 - 8, w, h);
    Shadow(p, QRectF(body.left(), body.bottom() - 6, w, 34));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(BodyGradient(body));
    p.drawRoundedRect(body, 26, 26);
    const QRectF diffuser = body.adjusted(22, 14, -22, -14);
    QLinearGradient g(diffuser.topLeft(), diffuser.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(226, 230, 234));
    p.setBrush(g);
    p.drawRoundedRect(diffuser, 16, 16);
    p.setPen(QPen(QColor(210, 212, 216), 1));
    // Five lines make six equal parts; starting at 1 and stopping before 6 keeps them off the
    // diffuser's edges.
    for (int i = 1; i < 6; ++i) {
        const double x = diffuser.left() + diffuser.width() * i / 6;
        p.drawLine(QPointF(x, diffuser.top() + 6), QPointF(x, diffuser.bottom() - 6));
    }
    // Lies in the strip of 22 pixels between diffuser and body edge.
    ChargeLed(p, QPointF(body.right() - 12, body.center().y()));
}

void AntiPanic(QPainter& p, int variant)
{
    const double s = 170;
    const QRectF body((kWidth - s) / 2, (kHeight - s) / 2 - 6, s, s);
    Shadow(p, QRectF(body.left() - 10, body.bottom() - 12, s + 20, 36));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(BodyGradient(body));
    p.drawRoundedRect(body, 18, 18);
    // The housing keeps its size and the variant sets the grid: variant 1 gives 2 x 2 lenses in
    // cells of (170 - 40) / 2 = 65, each with a radius of 20.8. The 40 is a margin of 20 on each
    // side.
    const int n = variant + 1;
    const double cell = (s - 40) / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            Lens(p, QPointF(body.left() + 20 + cell * (i + 0.5), body.top() + 20 + cell * (j + 0.5)), cell * 0.32);
    // Inside the margin of 20, clear of the lens grid.
    ChargeLed(p, QPointF(body.right() - 11, body.bottom() - 11));
}

void Wall(QPainter& p, int variant)
{
    const double w = 200 + 10 * variant;
    const QRectF back((kWidth - w) / 2, 40, w, 100);
    // The light opening is a trapezoid hung under the back plate, 56 pixels high and 20 narrower
    // on each side at the bottom.
    QPainterPath front;
    front.moveTo(back.left() + 10, back.bottom());
    front.lineTo(back.right() - 10, back.bottom());
    front.lineTo(back.right() - 30, back.bottom() + 56);
    front.lineTo(back.left() + 30, back.bottom() + 56);
    front.closeSubpath();
    Shadow(p, QRectF(back.left(), back.bottom() + 40, w, 36));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(BodyGradient(back));
    p.drawRoundedRect(back, 10, 10);
    // Runs over the same 56 pixels as the trapezoid, so the full range of shades falls within it.
    QLinearGradient g(back.bottomLeft(), back.bottomLeft() + QPointF(0, 56));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(214, 222, 230));
    p.setBrush(g);
    p.drawPath(front);
    ChargeLed(p, QPointF(back.right() - 16, back.top() + 16));
}

// The sign has one form, so the variant is ignored; the parameter keeps the call like the others.
void Sign(QPainter& p, int)
{
    const QRectF body(30, 50, kWidth - 60, 130);
    Shadow(p, QRectF(body.left(), body.bottom() - 4, body.width(), 30));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(BodyGradient(body));
    p.drawRoundedRect(body, 8, 8);
    const QRectF panel = body.adjusted(12, 12, -12, -12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 135, 80));
    p.drawRect(panel);
    // Pictogram: an open door and an arrow towards it.
    p.setBrush(Qt::white);
    const QRectF door(panel.right() - 70, panel.top() + 12, 44, panel.height() - 24);
    p.drawRect(door);
    p.setBrush(QColor(0, 135, 80));
    // A green area over the white one leaves a frame of 6 pixels at the left, top and right. The
    // bottom is not drawn in, so the door stands open to the floor.
    p.drawRect(door.adjusted(6, 6, -6, 0));
    p.setBrush(Qt::white);
    QPainterPath arrow;
    const double y = panel.center().y();
    arrow.moveTo(panel.left() + 20, y - 9);
    arrow.lineTo(panel.left() + 110, y - 9);
    arrow.lineTo(panel.left() + 110, y - 26);
    // The tip is 150 from the panel's left edge. The panel is 236 wide and the door starts 70 from
    // its right edge, at 166, which leaves a gap of 16.
    arrow.lineTo(panel.left() + 150, y);
    arrow.lineTo(panel.left() + 110, y + 26);
    arrow.lineTo(panel.left() + 110, y + 9);
    arrow.lineTo(panel.left() + 20, y + 9);
    arrow.closeSubpath();
    p.drawPath(arrow);
    ChargeLed(p, QPointF(body.right() - 6, body.bottom() - 6));
}

}  // namespace

bool PaintCatalogPhoto(const std::string& style, int variant, const std::string& path, std::string& error)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    QLinearGradient background(0, 0, 0, kHeight);
    background.setColorAt(0, QColor(255, 255, 255));
    background.setColorAt(1, QColor(232, 234, 238));
    {
        // The inner scope ends the painter before the image is encoded, and on an unknown style
        // before the image is destroyed.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A new QImage has undefined pixels, so the whole area must be filled before anything is
        // drawn.
        p.fillRect(image.rect(), background);
        if (style == "downlight") Downlight(p, variant);
        else if (style == "bulkhead") Bulkhead(p, variant);
        else if (style == "antipanic") AntiPanic(p, variant);
        else if (style == "wall") Wall(p, variant);
        else if (style == "sign") Sign(p, variant);
        else {
            // Leaves before any file is opened, so a photo already at the path stays as it was.
            error = "unknown photo style " + style;
            return false;
        }
    }
    QByteArray bytes;
    // Encoded in memory first, so that the bytes can be changed before they reach the file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) {
        error = "cannot encode " + path;
        return false;
    }
    // Set after encoding, directly in the file's bytes, since the encoder would not keep them
    // otherwise. The size does not change, and each offset must lie within the encoded image.
    for (int offset : kCatalogPhotoMarkerOffsets) bytes[offset] = char(kCatalogPhotoMarker);
    QFile file(QString::fromStdString(path));
    // A short write also counts as failure. Opening has by then emptied any earlier file at this
    // path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
