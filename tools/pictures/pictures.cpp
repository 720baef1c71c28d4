// Draws the program's own pictures and writes them as PNG files:
//
//   pictures <folder>
//
// icon128.png (program icon), bitmap130.png (form header), bitmap162.png (splash),
// bitmap164.png (the two start-choice icons side by side, on the mask grey),
// icon136.png, icon153.png and icon154.png (properties, delete, catalogue), icon176.png
// (Cancel), icon179.png (OK) and toolbar128.png (23 buttons of 16 x 15 on the mask grey).
//
//   pictures --report <folder>
//
// The printed report's pictures as 24-bit BMP files: Logo1.bmp (the firm's logo),
// Vuvod.bmp (the program's banner) and Back.bmp (the strip at the pages' right edge).

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include "tools/pictures/editor_pictures.h"
#include "tools/pictures/layout_pictures.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kGreen(22, 128, 66);
const QColor kDarkGreen(10, 74, 44);
const QColor kLight(255, 214, 64);
const QColor kMask(192, 192, 192);
const QColor kInk(40, 44, 52);
const QColor kPaper(250, 250, 246);
const QColor kBlue(36, 96, 178);
const QColor kRed(200, 40, 36);

// Gives a filled image with an alpha channel. The fill can't be left out, as a new QImage holds
// undefined pixels. Icons take the transparent default; the toolbar and the start icons pass the
// mask grey, and the report pictures pass white.
QImage Blank(int w, int h, const QColor& fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

// The size is in pixels, not points, so text keeps its proportion to the fixed rectangles it is
// drawn in whatever resolution the platform reports. If the family isn't installed, Qt picks
// another one and the widths may differ.
QFont Font(int pixelSize, bool bold, bool italic = false)
{
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The program's emblem: an emergency luminaire on a green tile, its light falling on
// a floor, in a square of side s at (x, y).
void DrawEmblem(QPainter& p, qreal x, qreal y, qreal s)
{
    // The whole drawing is made in a square of 64 units, and the scale below fits it to s. Saving
    // the painter first means the caller's origin, scale, pen and brush are back when this
    // returns.
    p.save();
    p.translate(x, y);
    // The shift comes before the scale, so x and y count in the caller's units. Line widths grow
    // with the scale too: at s = 160 the factor is 2.5 and the border of 2 becomes 5.
    p.scale(s / 64.0, s / 64.0);
    // Turned on here because a caller may not have done so, as with the program icon and the
    // report logo; the restore undoes it.
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(34, 150, 82));
    tile.setColorAt(1, kDarkGreen);
    p.setPen(QPen(QColor(6, 50, 30), 2));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // the cone of light
    QPainterPath cone;
    cone.moveTo(22, 22);
    cone.lineTo(42, 22);
    cone.lineTo(56, 52);
    cone.lineTo(8, 52);
    cone.closeSubpath();
    // The gradient starts and ends at the cone's own top and bottom, 22 and 52, so the light fades
    // over its full height. Keep these in step with the path above.
    QLinearGradient light(0, 22, 0, 52);
    light.setColorAt(0, QColor(255, 236, 140, 230));
    light.setColorAt(1, QColor(255, 214, 64, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(cone);
    // the luminaire body with its lens
    p.setPen(QPen(QColor(20, 30, 24), 1.5));
    // The body is painted after the cone and hides its upper edge, so the light seems to come out
    // of the lens.
    p.setBrush(QColor(244, 244, 240));
    p.drawRoundedRect(QRectF(16, 12, 32, 11), 3, 3);
    p.setBrush(kLight);
    p.drawRect(QRectF(21, 20, 22, 4));
    // the floor
    p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 54), QPointF(54, 54));
    p.restore();
}

QImage ProgramIcon()
{
    QImage img = Blank(64, 64);
    QPainter p(&img);
    DrawEmblem(p, 0, 0, 64);
    return img;
}

// Evenly spaced isolux rings around a point, from bright to dim.
void DrawIsolux(QPainter& p, QPointF c, qreal r0, int rings, int alpha)
{
    p.setBrush(Qt::NoBrush);
    // Runs from the outermost ring inwards. With rings = 5 and r0 = 46 the heights are 46, 36.8,
    // 27.6, 18.4 and 9.2, and each ring is 1.15 times wider than high. With rings = 0 nothing is
    // drawn.
    for (int i = rings; i >= 1; --i) {
        qreal t = qreal(i) / rings;
        // For the outer ring t is 1, which gives red (hue 0) at a tenth of the strength; towards
        // the centre the hue nears yellow and the ring grows more solid. QColor wants an alpha
        // from 0 to 1, so with more than ten rings, where 1.1 - t passes 1, the alpha given must
        // be below 255.
        QColor col = QColor::fromHsvF(0.16 - 0.16 * t, 0.85, 1.0, alpha / 255.0 * (1.1 - t));
        p.setPen(QPen(col, 1.6));
        p.drawEllipse(c, r0 * t * 1.15, r0 * t);
    }
}

// Paints from back to front: an opaque gradient over the full image, the rings, the emblem and
// then the text. The gradient comes first because it would wipe out anything painted before it.
QImage FormHeader()
{
    const int w = 255, h = 91;
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor(16, 96, 58));
    bg.setColorAt(1, QColor(8, 52, 40));
    p.fillRect(img.rect(), bg);
    // The outer ring reaches x = 214 + 52.9 and y = 60 + 46, beyond the 255 x 91 picture, and is
    // cut off at its edge.
    DrawIsolux(p, QPointF(214, 60), 46, 5, 120);
    DrawEmblem(p, 10, 14, 62);
    p.setPen(Qt::white);
    p.setFont(Font(26, true));
    p.drawText(QRectF(82, 12, 170, 32), Qt::AlignLeft | Qt::AlignVCenter, "Palvendo VX");
    p.setPen(kLight);
    p.setFont(Font(15, true));
    p.drawText(QRectF(82, 42, 170, 18), Qt::AlignLeft | Qt::AlignVCenter, "2.0");
    p.setPen(QColor(214, 236, 222));
    p.setFont(Font(11, false));
    p.drawText(QRectF(82, 62, 170, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Alumbrado de emergencia"));
    return img;
}

// A small room plan: walls, a door gap, luminaires and an evacuation route.
void DrawPlan(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF outline;
    // An L shape: the lower right part is left out from 65 % of the width and half the height on.
    // For the splash rectangle (290, 150, 240, 200) the inner corner is at (446, 250).
    outline << r.topLeft() << QPointF(r.right(), r.top()) << QPointF(r.right(), r.center().y())
            << QPointF(r.center().x() + r.width() * 0.15, r.center().y())
            << QPointF(r.center().x() + r.width() * 0.15, r.bottom()) << r.bottomLeft();
    p.setPen(QPen(QColor(236, 244, 238), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(255, 255, 255, 26));
    p.drawPolygon(outline);
    // a door gap in the lower wall
    p.setPen(QPen(QColor(20, 70, 48), 6));
    QPointF d0(r.left() + r.width() * 0.2, r.bottom()), d1(r.left() + r.width() * 0.34, r.bottom());
    p.drawLine(d0, d1);
    p.setPen(QPen(QColor(120, 230, 150), 2));
    // The box is centred on the hinge d0 with the gap's width as radius, so the quarter arc starts
    // at d1 and ends straight above the hinge. On the splash the gap runs from x = 338 to 371.6
    // and the radius is 33.6.
    p.drawArc(QRectF(d0.x() - (d1.x() - d0.x()), d0.y() - (d1.x() - d0.x()), 2 * (d1.x() - d0.x()),
                     2 * (d1.x() - d0.x())), 0, 90 * 16);
    // luminaires with their light
    const QPointF lums[] = {{r.left() + r.width() * 0.22, r.top() + r.height() * 0.25},
                            {r.left() + r.width() * 0.62, r.top() + r.height() * 0.25},
                            {r.left() + r.width() * 0.22, r.top() + r.height() * 0.72}};
    for (const QPointF& c : lums) {
        // The glow ends at the same radius as the circle drawn with it and is fully transparent
        // there, so no rim is visible.
        QRadialGradient glow(c, r.width() * 0.2);
        glow.setColorAt(0, QColor(255, 230, 120, 150));
        glow.setColorAt(1, QColor(255, 230, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r.width() * 0.2, r.width() * 0.2);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(kLight);
        // The body is a fixed 18 x 8 while its position and glow follow the plan's size, so a much
        // smaller plan would need this changed.
        p.drawRect(QRectF(c.x() - 9, c.y() - 4, 18, 8));
    }
    // the evacuation route towards the door
    QPainterPath route;
    // The last stretch runs at 27 % of the width, the middle of the door gap between 20 % and 34
    // %. Move the gap and the route together.
    route.moveTo(r.left() + r.width() * 0.85, r.top() + r.height() * 0.22);
    route.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.22);
    route.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.55);
    route.lineTo(r.left() + r.width() * 0.27, r.top() + r.height() * 0.55);
    route.lineTo(r.left() + r.width() * 0.27, r.bottom() - 10);
    p.setPen(QPen(QColor(120, 240, 160), 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush still holds the lamp colour, and drawPath would fill the bent line as if it were a
    // closed area.
    p.setBrush(Qt::NoBrush);
    p.drawPath(route);
    // The tip stops 4 above the wall and the head is 11 high, so it covers the line's end, which
    // is 10 above the wall.
    QPointF tip(r.left() + r.width() * 0.27, r.bottom() - 4);
    QPolygonF head;
    head << tip << tip + QPointF(-7, -11) << tip + QPointF(7, -11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 240, 160));
    p.drawPolygon(head);
    p.restore();
}

// Layers are painted from back to front: the gradient, the light rings, the plan over them, then
// the emblem and the texts. The sizes are fixed for 567 x 453, so a change of size means placing
// each part again.
QImage Splash()
{
    const int w = 567, h = 453;
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor(18, 104, 62));
    bg.setColorAt(1, QColor(6, 40, 34));
    p.fillRect(img.rect(), bg);
    // Centred near the plan's middle. The widest ring reaches x = 592 and is cut off by the right
    // edge.
    DrawIsolux(p, QPointF(420, 250), 150, 7, 90);
    DrawPlan(p, QRectF(290, 150, 240, 200));
    DrawEmblem(p, 40, 46, 96);
    p.setPen(Qt::white);
    p.setFont(Font(46, true));
    p.drawText(QRectF(150, 46, 400, 60), Qt::AlignLeft | Qt::AlignVCenter, "Palvendo VX");
    p.setPen(kLight);
    p.setFont(Font(30, true));
    p.drawText(QRectF(152, 102, 200, 40), Qt::AlignLeft | Qt::AlignVCenter, "2.0");
    p.setPen(QColor(220, 238, 226));
    p.setFont(Font(17, false));
    // The text wraps within 240 pixels and so ends at x = 280, 10 short of the plan. The box is 60
    // high and ends at 260, just above the next text at 262.
    p.drawText(QRectF(40, 200, 240, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QString::fromUtf8("Diseño y cálculo de alumbrado de emergencia"));
    p.setPen(QColor(170, 210, 186));
    p.setFont(Font(15, false, true));
    p.drawText(QRectF(40, 262, 240, 44), Qt::AlignLeft | Qt::TextWordWrap, "Emergency lighting design");
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(40, 400, w - 40, 400);
    p.setPen(QColor(200, 226, 210));
    p.setFont(Font(12, false));
    p.drawText(QRectF(40, 408, w - 80, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Recintos · Luminarias · Recorridos de evacuación · Informes"));
    return img;
}

// A sheet of paper with a folded corner in the box (x, y, w, h).
void DrawSheet(QPainter& p, qreal x, qreal y, qreal w, qreal h, qreal fold)
{
    // The pen is the caller's: only the brush is set here, and it keeps the fold's colour
    // afterwards. Choose the outline before calling.
    QPainterPath sheet;
    sheet.moveTo(x, y);
    sheet.lineTo(x + w - fold, y);
    sheet.lineTo(x + w, y + fold);
    sheet.lineTo(x + w, y + h);
    sheet.lineTo(x, y + h);
    sheet.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(sheet);
    // The fold is left open on purpose. Filling closes the shape by itself, while the stroke draws
    // just its two inner sides; the slanted side is already there from the sheet's outline.
    QPainterPath corner;
    corner.moveTo(x + w - fold, y);
    corner.lineTo(x + w - fold, y + fold);
    corner.lineTo(x + w, y + fold);
    p.setBrush(QColor(214, 214, 206));
    p.drawPath(corner);
}

// A folder, closed or open, in the box (x, y, w, h).
void DrawFolder(QPainter& p, qreal x, qreal y, qreal w, qreal h, bool open)
{
    // Points are fractions of the box, so one drawing serves the start icon and the small toolbar
    // button. As with the sheet, the outline pen comes from the caller and the brush is left
    // changed.
    QPainterPath back;
    back.moveTo(x, y + h * 0.12);
    back.lineTo(x + w * 0.38, y + h * 0.12);
    back.lineTo(x + w * 0.46, y + h * 0.26);
    back.lineTo(x + w, y + h * 0.26);
    back.lineTo(x + w, y + h);
    back.lineTo(x, y + h);
    back.closeSubpath();
    p.setBrush(QColor(214, 160, 40));
    p.drawPath(back);
    QPainterPath front;
    if (open) {
        // An open front leans: its upper edge runs from 16 % to 100 % of the width and its lower
        // edge from 0 to 84 %. The closed front is a plain rectangle that starts a little higher.
        front.moveTo(x + w * 0.16, y + h * 0.42);
        front.lineTo(x + w * 1.0, y + h * 0.42);
        front.lineTo(x + w * 0.84, y + h);
        front.lineTo(x, y + h);
    } else {
        front.moveTo(x, y + h * 0.36);
        front.lineTo(x + w, y + h * 0.36);
        front.lineTo(x + w, y + h);
        front.lineTo(x, y + h);
    }
    front.closeSubpath();
    p.setBrush(QColor(250, 204, 84));
    p.drawPath(front);
}

// The new-project sheet belongs in x 0 to 31 and the folder in 32 to 63. Nothing clips the two
// halves, so the coordinates themselves must keep each drawing on its side; the green disc ends at
// 30 with its outline.
QImage StartChoiceIcons()
{
    QImage img = Blank(64, 32, kMask);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.2));
    DrawSheet(p, 5.5, 2.5, 19, 26, 6);
    p.setPen(QPen(QColor(150, 160, 170), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(9, 12.5 + 3.5 * i), QPointF(21, 12.5 + 3.5 * i));
    p.setPen(QPen(kDarkGreen, 1));
    p.setBrush(kGreen);
    // Drawn after the sheet's lines so that the disc covers their right ends.
    p.drawEllipse(QPointF(22.5, 22.5), 7, 7);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22.5, 18.5), QPointF(22.5, 26.5));
    p.drawLine(QPointF(18.5, 22.5), QPointF(26.5, 22.5));
    p.setPen(QPen(QColor(120, 80, 10), 1.2));
    // The folder takes its outline from the pen set just above and fills x from 34.5 to 61.5,
    // inside the second half.
    DrawFolder(p, 34.5, 4.5, 27, 23, true);
    return img;
}

// Both buttons share the disc and its shading; ok chooses green with a tick, otherwise red with a
// cross.
QImage ButtonIcon(bool ok)
{
    QImage img = Blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor base = ok ? kGreen : kRed;
    // The centre lies up and to the left of the disc's own at (16, 16), which gives the look of a
    // raised button lit from there. Past the radius of 20 the plain base colour goes on.
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base);
    p.setPen(QPen(base.darker(150), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (ok) {
        QPolygonF check;
        check << QPointF(9, 16.5) << QPointF(14, 21.5) << QPointF(23, 11);
        p.drawPolyline(check);
    } else {
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    }
    return img;
}

// The luminaire list's buttons: a model's properties (a sheet with lines), delete (a
// waste bin) and replace from the catalogue (a closed book).
QImage PropertiesIcon()
{
    QImage img = Blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 3.5, 17, 25));
    p.setPen(QPen(QColor(40, 90, 170), 2));
    // Lines at 9, 13, 17, 21 and 25; the odd ones end at 18 instead of 21, so they look like text
    // of uneven length.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(11, 9 + 4 * i), QPointF(i % 2 ? 18 : 21, 9 + 4 * i));
    return img;
}

QImage DeleteIcon()
{
    QImage img = Blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRed.darker(140), 1.4));
    p.setBrush(kRed.lighter(150));
    QPolygonF bin;
    // The sides lean inwards from 14 wide at the top to 11 at the bottom. The lid drawn next
    // overhangs them by 2 on each side.
    bin << QPointF(9, 9) << QPointF(23, 9) << QPointF(21.5, 28) << QPointF(10.5, 28);
    p.drawPolygon(bin);
    p.drawRect(QRectF(7, 6, 18, 3));
    p.drawLine(QPointF(14, 12), QPointF(14, 25));
    p.drawLine(QPointF(18, 12), QPointF(18, 25));
    return img;
}

QImage CatalogueIcon()
{
    QImage img = Blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDarkGreen, 1.4));
    p.setBrush(kGreen);
    p.drawRoundedRect(QRectF(7.5, 4.5, 18, 23), 2, 2);
    p.setBrush(Qt::white);
    // The cover's dark pen is still active and frames the label; it turns white only for the line
    // near the foot.
    p.drawRect(QRectF(10.5, 8.5, 12, 5));
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(10, 24), QPointF(24, 24));
    return img;
}

// --- toolbar buttons, each drawn into a 16 x 15 cell -------------------------------

using Glyph = std::function<void(QPainter&)>;

// The L leaves the lower right of the cell free, where Badge or Pencil then goes. Call this first,
// as both marks overlap its edge.
void Room(QPainter& p)   // an L-shaped room outline
{
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(226, 236, 246));
    QPolygonF r;
    r << QPointF(1.5, 1.5) << QPointF(11.5, 1.5) << QPointF(11.5, 6.5) << QPointF(7.5, 6.5) << QPointF(7.5, 11.5)
      << QPointF(1.5, 11.5);
    p.drawPolygon(r);
}

// The disc is always drawn, centred at (11.5, 10.5) in the cell's lower right. A mark other than
// "+", "x" or "i" leaves it blank.
void Badge(QPainter& p, const QColor& c, const char* mark)
{
    p.setPen(QPen(c.darker(160), 0.8));
    p.setBrush(c);
    p.drawEllipse(QPointF(11.5, 10.5), 4.2, 4.2);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    QString m(mark);
    if (m == "+") {
        p.drawLine(QPointF(11.5, 8.3), QPointF(11.5, 12.7));
        p.drawLine(QPointF(9.3, 10.5), QPointF(13.7, 10.5));
    } else if (m == "x") {
        p.drawLine(QPointF(9.8, 8.8), QPointF(13.2, 12.2));
        p.drawLine(QPointF(13.2, 8.8), QPointF(9.8, 12.2));
    } else if (m == "i") {
        p.drawLine(QPointF(11.5, 10), QPointF(11.5, 12.8));
        // A point drawn with a round cap becomes a dot as wide as the pen, 1.5 here.
        p.drawPoint(QPointF(11.5, 8.2));
    }
}

void Pencil(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 10), 0.8));
    p.setBrush(QColor(250, 190, 60));
    QPolygonF body;
    // The outline starts and ends at the writing tip (8, 13.5); the small dark dot over it is the
    // lead.
    body << QPointF(8, 13.5) << QPointF(9, 10.5) << QPointF(14.5, 5) << QPointF(15.5, 6) << QPointF(10, 11.5)
         << QPointF(8, 13.5);
    p.drawPolygon(body);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8.4, 13.1), 0.6, 0.6);
}

// x and y are the body's top left corner and w its width. The light starts 1 inside the body's
// ends and spreads to 2 outside them, 9 below y. For x = 1.5 and w = 9 it goes from -0.5 to 12.5,
// and the strip's clip trims the left edge.
void Luminaire(QPainter& p, qreal x, qreal y, qreal w)
{
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(x, y, w, 3.4), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 64, 200));
    QPolygonF cone;
    cone << QPointF(x + 1, y + 3.4) << QPointF(x + w - 1, y + 3.4) << QPointF(x + w + 2, y + 9)
         << QPointF(x - 2, y + 9);
    p.drawPolygon(cone);
}

// The position in this list is the button's place in the strip, so adding, removing or moving an
// entry shifts the pictures after it. The list is built on the first call and then kept.
const std::vector<Glyph>& ToolbarGlyphs()
{
    static const std::vector<Glyph> glyphs = {
        // 57600 new project
        [](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            // DrawSheet strokes with the pen set just before; the badge comes last to lie over the
            // sheet's corner.
            DrawSheet(p, 2.5, 0.5, 10, 13.5, 3.5);
            Badge(p, kGreen, "+");
        },
        // 57601 open project
        [](QPainter& p) {
            p.setPen(QPen(QColor(120, 80, 10), 0.9));
            DrawFolder(p, 0.5, 1.5, 14.5, 12, true);
        },
        // 57603 save project
        [](QPainter& p) {
            p.setPen(QPen(QColor(20, 40, 80), 1));
            p.setBrush(kBlue);
            p.drawRoundedRect(QRectF(1.5, 1.5, 12.5, 12), 1.2, 1.2);
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 1.5, 7.5, 4.5));
            p.setBrush(QColor(200, 210, 225));
            p.drawRect(QRectF(4, 8.5, 7.5, 5));
        },
        // 32819 report contents: a sheet with ticked lines
        [](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            DrawSheet(p, 2.5, 0.5, 11, 13.5, 3);
            p.setPen(QPen(kGreen, 1.3, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 3; ++i) {
                qreal y = 5.5 + 3 * i;
                // Each tick goes down to (5, y + 1) and up to (6.5, y - 1), for y = 5.5, 8.5 and
                // 11.5. The grey lines below use the same three heights.
                p.drawLine(QPointF(4, y), QPointF(5, y + 1));
                p.drawLine(QPointF(5, y + 1), QPointF(6.5, y - 1));
            }
            p.setPen(QPen(QColor(130, 140, 150), 1));
            for (int i = 0; i < 3; ++i) p.drawLine(QPointF(8, 5.5 + 3 * i), QPointF(11.5, 5.5 + 3 * i));
        },
        // 57607 print
        [](QPainter& p) {
            p.setPen(QPen(kInk, 0.9));
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 0.5, 8, 5));
            p.setBrush(QColor(150, 156, 166));
            p.drawRoundedRect(QRectF(0.5, 5, 15, 6.5), 1.5, 1.5);
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 9, 8, 5.5));
            p.setPen(QPen(QColor(70, 200, 90), 1.2));
            p.drawPoint(QPointF(13, 7));
        },
        // 32820 project properties: a sheet with an information badge
        [](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            DrawSheet(p, 1.5, 0.5, 10, 13.5, 3.5);
            p.setPen(QPen(QColor(130, 140, 150), 1));
            for (int i = 0; i < 3; ++i) p.drawLine(QPointF(3.5, 5.5 + 2.5 * i), QPointF(8.5, 5.5 + 2.5 * i));
            Badge(p, kBlue, "i");
        },
        // 32831 link a DXF drawing: a drawing sheet and a chain link
        [](QPainter& p) {
            p.setPen(QPen(QColor(40, 90, 160), 1));
            p.setBrush(QColor(220, 232, 250));
            p.drawRect(QRectF(0.5, 0.5, 10, 9));
            p.setPen(QPen(QColor(40, 90, 160), 0.8));
            p.drawLine(QPointF(2, 7.5), QPointF(5, 3));
            p.drawLine(QPointF(5, 3), QPointF(9, 6));
            p.setPen(QPen(QColor(60, 60, 60), 1.6));
            // The links must stay hollow: they overlap between x = 9.8 and 11.5, and a filled
            // second link would hide the end of the first.
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(6.5, 9, 5, 3.4), 1.7, 1.7);
            p.drawRoundedRect(QRectF(9.8, 10.6, 5, 3.4), 1.7, 1.7);
        },
        // 32784 new room
        [](QPainter& p) { Room(p); Badge(p, kGreen, "+"); },
        // 32787 edit room
        [](QPainter& p) { Room(p); Pencil(p); },
        // 32799 delete room
        [](QPainter& p) { Room(p); Badge(p, kRed, "x"); },
        // 32786 room properties
        [](QPainter& p) { Room(p); Badge(p, kBlue, "i"); },
        // 32785 room colours: a palette
        [](QPainter& p) {
            p.setPen(QPen(QColor(100, 70, 40), 1));
            p.setBrush(QColor(236, 214, 170));
            p.drawEllipse(QRectF(1, 1.5, 14, 12));
            p.setPen(Qt::NoPen);
            const QColor dots[] = {kRed, QColor(250, 200, 40), kGreen, kBlue};
            const QPointF at[] = {{4.5, 5}, {8, 3.8}, {11.5, 5.5}, {11, 9.5}};
            // The two arrays are read in step, a colour and its place, so they need the same
            // length as the loop.
            for (int i = 0; i < 4; ++i) {
                p.setBrush(dots[i]);
                p.drawEllipse(at[i], 1.8, 1.8);
            }
            // The hole is painted in the paper colour over the palette, not cut out, so the
            // toolbar's grey doesn't show through.
            p.setBrush(kPaper);
            p.drawEllipse(QPointF(5.5, 9.5), 1.6, 1.6);
        },
        // 32825 working-plane and room height: a vertical measure between two planes
        [](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.drawLine(QPointF(1, 1.5), QPointF(15, 1.5));
            p.setPen(QPen(kGreen, 1.6));
            p.drawLine(QPointF(1, 9.5), QPointF(15, 9.5));
            p.setPen(QPen(kInk, 1.2));
            p.drawLine(QPointF(1, 14), QPointF(15, 14));
            p.setPen(QPen(kRed, 1));
            p.drawLine(QPointF(8, 2.5), QPointF(8, 13));
            p.setBrush(kRed);
            // The tips lie on the ends of the measure, 2.5 and 13, with their bases 2.5 further
            // in. If the line moves, both triangles have to move with it.
            QPolygonF up, down;
            up << QPointF(8, 2.5) << QPointF(6, 5) << QPointF(10, 5);
            down << QPointF(8, 13) << QPointF(6, 10.5) << QPointF(10, 10.5);
            p.drawPolygon(up);
            p.drawPolygon(down);
        },
        // 32802 add luminaire models
        [](QPainter& p) { Luminaire(p, 1.5, 2, 9); Badge(p, kGreen, "+"); },
        // 32821 luminaire list
        [](QPainter& p) {
            for (int i = 0; i < 3; ++i) {
                // Rows start at 1.5, 6 and 10.5. The lamp is 2.5 high, so y + 1.2 puts the text
                // line at about its middle.
                qreal y = 1.5 + 4.5 * i;
                p.setPen(QPen(kInk, 0.8));
                p.setBrush(kLight);
                p.drawRect(QRectF(1, y, 4, 2.5));
                p.setPen(QPen(QColor(110, 120, 130), 1.2));
                p.drawLine(QPointF(7, y + 1.2), QPointF(15, y + 1.2));
            }
        },
        // 32788 distribute luminaires: a grid of luminaires in a room
        [](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(QColor(226, 236, 246));
            p.drawRect(QRectF(0.5, 0.5, 15, 14));
            p.setPen(QPen(QColor(90, 70, 10), 0.7));
            p.setBrush(kLight);
            // Two rows of three: x = 2, 6.4 and 10.8, y = 3.5 and 9. The last lamp ends at (14,
            // 11.4), inside the room's frame.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c) p.drawRect(QRectF(2 + 4.4 * c, 3.5 + 5.5 * r, 3.2, 2.4));
        },
        // 32789 room objects: a box
        [](QPainter& p) {
            p.setPen(QPen(QColor(90, 60, 30), 1));
            QPolygonF top, left, right;
            // The three faces meet at (8, 7) and share their edges. The fills get darker from top
            // to left to right, which makes the box look solid.
            top << QPointF(8, 1) << QPointF(14.5, 4) << QPointF(8, 7) << QPointF(1.5, 4);
            left << QPointF(1.5, 4) << QPointF(8, 7) << QPointF(8, 14.5) << QPointF(1.5, 11.5);
            right << QPointF(8, 7) << QPointF(14.5, 4) << QPointF(14.5, 11.5) << QPointF(8, 14.5);
            p.setBrush(QColor(236, 196, 140));
            p.drawPolygon(top);
            p.setBrush(QColor(200, 150, 90));
            p.drawPolygon(left);
            p.setBrush(QColor(170, 120, 66));
            p.drawPolygon(right);
        },
        // 32822 evacuation routes and control points
        [](QPainter& p) {
            p.setPen(QPen(kGreen, 1.6, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
            // Keeps the polyline and, after the head has set its own fill, a second such line
            // keeps the marker square hollow.
            p.setBrush(Qt::NoBrush);
            QPolygonF route;
            route << QPointF(1.5, 2) << QPointF(8, 2) << QPointF(8, 10) << QPointF(12, 10);
            p.drawPolyline(route);
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            QPolygonF head;
            // The head's base at x = 11.5 lies before the route's end at 12, so no gap appears
            // between line and head.
            head << QPointF(15.5, 10) << QPointF(11.5, 7) << QPointF(11.5, 13);
            p.drawPolygon(head);
            p.setPen(QPen(kRed, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1.5, 9.5, 4, 4));
            p.drawLine(QPointF(1.5, 9.5), QPointF(5.5, 13.5));
            p.drawLine(QPointF(5.5, 9.5), QPointF(1.5, 13.5));
        },
        // 32823 recover room from the last calculation: a room with a turning arrow
        [](QPainter& p) {
            Room(p);
            p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Starts at 60 degrees and turns 270 anticlockwise, which leaves the upper right
            // quarter open. The start is near (13.1, 7), and the triangle drawn next sits on it.
            p.drawArc(QRectF(7.5, 6.5, 7.5, 7.5), 60 * 16, 270 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            QPolygonF head;
            head << QPointF(13.2, 5.2) << QPointF(15.8, 8.2) << QPointF(11.6, 8.6);
            p.drawPolygon(head);
        },
        // 32793 calculate rooms: isolux rings around a luminaire
        [](QPainter& p) {
            const QColor rings[] = {QColor(60, 110, 220), QColor(40, 170, 80), QColor(240, 180, 20),
                                    QColor(220, 60, 40)};
            p.setBrush(Qt::NoBrush);
            // The radii fall from 7 to 5.2, 3.4 and 1.6 while the colours go from blue to red, so
            // the strongest colour is nearest the luminaire. The heights are 0.9 of the widths.
            for (int i = 0; i < 4; ++i) {
                p.setPen(QPen(rings[i], 1.2));
                qreal r = 7 - 1.8 * i;
                p.drawEllipse(QPointF(8, 7.5), r, r * 0.9);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(kRed.darker(120));
            p.drawEllipse(QPointF(8, 7.5), 1.3, 1.3);
        },
        // 32794 inverse calculation: a target with an arrow
        [](QPainter& p) {
            p.setPen(QPen(kRed, 1.2));
            p.setBrush(Qt::white);
            // The discs are filled, so they must go from the largest to the smallest; in another
            // order the large one would cover the rest.
            p.drawEllipse(QPointF(7, 8), 6.2, 6.2);
            p.setBrush(kRed);
            p.drawEllipse(QPointF(7, 8), 3.6, 3.6);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(7, 8), 1.3, 1.3);
            p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7, 8), QPointF(15, 0.5));
            p.drawLine(QPointF(15, 0.5), QPointF(12.5, 0.8));
            p.drawLine(QPointF(15, 0.5), QPointF(14.7, 3));
        },
        // 57664 About
        [](QPainter& p) {
            p.setPen(QPen(kBlue.darker(140), 0.9));
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(8, 7.5), 6.8, 6.8);
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 6.8), QPointF(8, 11));
            // The round cap turns this point into a dot 2 wide, the top of the letter i.
            p.drawPoint(QPointF(8, 4));
        },
        // 32803 reference manual: a book with a question mark
        [](QPainter& p) {
            p.setPen(QPen(QColor(20, 60, 40), 1));
            p.setBrush(kGreen);
            p.drawRoundedRect(QRectF(2.5, 0.5, 11, 14), 1.2, 1.2);
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 11.5, 9.5, 2));
            p.setPen(Qt::white);
            // This button uses text, so the strip can be drawn only once a QGuiApplication exists.
            p.setFont(Font(10, true));
            p.drawText(QRectF(2.5, 0, 11, 11), Qt::AlignCenter, "?");
        },
    };
    return glyphs;
}

// Lays the buttons side by side, 16 pixels apart: the 23 entries give an image of 368 x 15. The
// width follows the list, so a new entry needs no change here.
QImage ToolbarStrip()
{
    const auto& glyphs = ToolbarGlyphs();
    // The light grey stands for the button face, as toolbars take it.
    QImage img = Blank(16 * int(glyphs.size()), 15, kMask);
    QPainter p(&img);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // Each button starts from the painter's default state; the restore drops the clip, the
        // shift and whatever pen or brush the last one left.
        p.save();
        // Set before the shift, so it is in strip coordinates: button 2 may paint x from 32 to 47.
        // Shapes that reach over the cell, such as the luminaire's light, are cut here.
        p.setClipRect(QRect(16 * int(i), 0, 16, 15));
        p.translate(16 * int(i), 0);
        p.setRenderHint(QPainter::Antialiasing);
        glyphs[i](p);
        p.restore();
    }
    return img;
}

// The format is given outright and not taken from the name's ending. The folder must exist
// already, as saving doesn't create it; on failure the path is printed and false is returned.
bool Save(const QImage& img, const QString& folder, const char* name)
{
    QString path = folder + "/" + name;
    if (img.save(path, "PNG")) return true;
    std::fprintf(stderr, "pictures: cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

}  // namespace

// The firm's logo for the page header: the emblem and the firm's name.
QImage ReportLogo()
{
    // White, not transparent: this picture is saved as a BMP without an alpha channel, so its
    // background has to be a real colour.
    QImage img = Blank(600, 180, Qt::white);
    QPainter p(&img);
    DrawEmblem(p, 10, 10, 160);
    p.setPen(kDarkGreen);
    p.setFont(Font(64, true));
    p.drawText(QRectF(190, 20, 400, 80), Qt::AlignLeft | Qt::AlignVCenter, "Palvendo");
    p.setPen(kInk);
    p.setFont(Font(30, false));
    p.drawText(QRectF(192, 100, 400, 50), Qt::AlignLeft | Qt::AlignVCenter, "Iluminaci\u00f3n de emergencia");
    return img;
}

// The program's banner beside the logo.
QImage ReportBanner()
{
    QImage img = Blank(420, 120, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 420, 0);
    band.setColorAt(0, kGreen);
    band.setColorAt(1, kDarkGreen);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The band and the text below share one rectangle, so the name stays centred on the band.
    // Change both together.
    p.drawRoundedRect(QRectF(4, 14, 412, 92), 18, 18);
    p.setPen(Qt::white);
    p.setFont(Font(54, true, true));
    p.drawText(QRectF(4, 14, 412, 92), Qt::AlignCenter, "Palvendo VX");
    return img;
}

// The strip down the right of every page but the cover: light falling from an
// emergency luminaire, fading into the paper.
QImage ReportBackground()
{
    const int w = 200, h = 1000;
    QImage img = Blank(w, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Goes from pale green at the top to white at the foot, so the strip has no visible lower end
    // on white paper.
    QLinearGradient fade(0, 0, 0, h);
    fade.setColorAt(0, QColor(214, 236, 222));
    fade.setColorAt(1, Qt::white);
    // The tint covers x from 40 to 160 and leaves 40 white pixels on either side.
    p.fillRect(QRectF(40, 0, 120, h), fade);
    // Six glows at heights 90, 250 and so on to 890. Their alpha falls by 25 each time, from 200
    // to 75, so the light weakens down the page. With more than nine, 200 - 25 * i would go below
    // zero.
    for (int i = 0; i < 6; ++i) {
        QRadialGradient glow(100, 90 + 160 * i, 60);
        glow.setColorAt(0, QColor(255, 232, 140, 200 - 25 * i));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(100, 90 + 160 * i), 60, 60);
    }
    // Drawn last to lie over the first glow. At 64 wide from x = 68 it is centred on 100, as the
    // glows are.
    DrawEmblem(p, 68, 20, 64);
    return img;
}

// The conversion to three bytes a pixel is what makes the file a 24-bit BMP. It drops the alpha
// channel, so an image given here should be opaque. Errors are reported as in Save.
bool SaveBmp(const QImage& img, const QString& folder, const char* name)
{
    QString path = folder + "/" + name;
    if (img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) return true;
    std::fprintf(stderr, "pictures: cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is read only when it exists. Three arguments with
    // another first word fall through to the usage text and exit code 2.
    const bool report = argc == 3 && QString::fromLocal8Bit(argv[1]) == "--report";
    if (argc != 2 && !report) {
        std::fprintf(stderr, "usage: pictures [--report] <folder>\n");
        return 2;
    }
    // Must come before the application object, which picks its platform when it is built. The
    // offscreen one needs no display, so the tool also runs in a build without a desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Not used by name, but the text in several pictures needs it alive for the fonts.
    QGuiApplication app(argc, argv);
    if (report) {
        QString folder = QString::fromLocal8Bit(argv[2]);
        // The chain stops at the first file that can't be written: the later pictures are neither
        // drawn nor saved, and those already written stay in the folder.
        return SaveBmp(ReportLogo(), folder, "Logo1.bmp") && SaveBmp(ReportBanner(), folder, "Vuvod.bmp") &&
                       SaveBmp(ReportBackground(), folder, "Back.bmp")
                   ? 0
                   : 1;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    // Also stops at the first failure. The numbers in the names don't follow the order of the
    // arguments: the ruler cursor for left (3) goes to cursor187 and the one for down (2) to
    // cursor188, and panel icon 1 comes before 0. Check the pairing when adding a file.
    bool ok = Save(ProgramIcon(), folder, "icon128.png") && Save(FormHeader(), folder, "bitmap130.png") &&
              Save(Splash(), folder, "bitmap162.png") && Save(StartChoiceIcons(), folder, "bitmap164.png") &&
              Save(ButtonIcon(false), folder, "icon176.png") && Save(ButtonIcon(true), folder, "icon179.png") &&
              Save(ToolbarStrip(), folder, "toolbar128.png") && Save(RouteToolStrip(), folder, "bitmap275.png") &&
              Save(ObjectToolStrip(), folder, "bitmap152.png") && Save(CloseEditorIcon(), folder, "icon281.png") &&
              Save(RoomToolStrip(), folder, "bitmap276.png") &&
              Save(RulerCursor(0), folder, "cursor184.png") && Save(RulerCursor(1), folder, "cursor186.png") &&
              Save(RulerCursor(3), folder, "cursor187.png") && Save(RulerCursor(2), folder, "cursor188.png") &&
              Save(ZoomCursor(true), folder, "cursor291.png") && Save(ZoomCursor(false), folder, "cursor292.png") &&
              Save(PropertiesIcon(), folder, "icon136.png") && Save(DeleteIcon(), folder, "icon153.png") &&
              Save(CatalogueIcon(), folder, "icon154.png") && Save(LayoutToolStrip(), folder, "bitmap274.png") &&
              Save(LayoutPanelIcon(1), folder, "icon275.png") && Save(LayoutPanelIcon(0), folder, "icon276.png") &&
              Save(LayoutPanelIcon(2), folder, "icon277.png") && Save(LayoutPanelIcon(3), folder, "icon278.png") &&
              Save(LayoutPanelIcon(4), folder, "icon279.png");
    // 0 means that the full set was written and 1 that a file failed; wrong arguments have already
    // returned 2.
    return ok ? 0 : 1;
}
