/*
 * Builds the layout editor's strip of twenty cells from two sources and draws the icons of its
 * side panel. For a toolbar position RouteCell is asked first: an answer of 0 or more names a cell
 * to copy from the finished route strip, and -1 sends the position to OwnGlyph, which returns a
 * drawing function. Together the two switches cover positions 0 to 19 with no overlap, so moving a
 * button means changing both. The panel icons share the small drawing helpers but go onto a
 * transparent image.
 */
#include "tools/pictures/layout_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include <functional>

#include "tools/pictures/editor_pictures.h"

namespace {

const QColor kMask(192, 192, 192);
const QColor kInk(40, 44, 52);
const QColor kBlue(36, 96, 178);
const QColor kRed(200, 40, 36);
const QColor kWall(120, 110, 96);
const QColor kLamp(250, 236, 120);

// A luminaire seen from above: a lit rectangle.
void Lamp(QPainter& p, QPointF c, qreal w = 14, qreal h = 6)
{
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kLamp);
    p.drawRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
}

// The dot at the far end marks the point that is hit. The pen is switched off for it, as the
// dashed line would otherwise break up its rim.
void Ray(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(kRed, 1.8, Qt::DashLine));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(to, 2.5, 2.5);
}

// The back edges are the front ones moved by (7, -7): (5, 12) becomes (12, 5). The top and side
// faces reuse the front's corners, so move shared points in all of the polygons.
void Cube(QPainter& p)
{
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(210, 222, 240));
    QPolygonF front, top, side;
    front << QPointF(5, 12) << QPointF(19, 12) << QPointF(19, 27) << QPointF(5, 27);
    top << QPointF(5, 12) << QPointF(12, 5) << QPointF(26, 5) << QPointF(19, 12);
    side << QPointF(19, 12) << QPointF(26, 5) << QPointF(26, 20) << QPointF(19, 27);
    p.drawPolygon(front);
    p.drawPolygon(top);
    p.drawPolygon(side);
}

void Camera(QPainter& p)
{
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(90, 96, 110));
    p.drawRoundedRect(QRectF(4, 10, 22, 15), 3, 3);
    p.setBrush(QColor(200, 220, 255));
    p.drawEllipse(QPointF(15, 17.5), 5, 5);
    p.setBrush(QColor(90, 96, 110));
    p.drawRect(QRectF(8, 7, 6, 3));
}

// The left arrow is the right one mirrored about x = 16, each x replaced by 32 - x: the point at
// 28 becomes 4.
void Pointer(QPainter& p, bool right)
{
    QPolygonF a;
    if (right) a << QPointF(6, 10) << QPointF(18, 10) << QPointF(18, 4) << QPointF(28, 16) << QPointF(18, 28)
                 << QPointF(18, 22) << QPointF(6, 22);
    else a << QPointF(26, 10) << QPointF(14, 10) << QPointF(14, 4) << QPointF(4, 16) << QPointF(14, 28)
           << QPointF(14, 22) << QPointF(26, 22);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kBlue);
    p.drawPolygon(a);
}

void TurnArrow(QPainter& p, QPointF c, qreal r)
{
    QPainterPath arc;
    // Places the path at the arc's left end first. Without it arcTo would add a straight line from
    // the path's start at (0, 0).
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180);
    // Positive angles run anticlockwise, so -270 sweeps clockwise from the left over the top and
    // right to the bottom. With centre (16, 16) and r = 10 the arc goes from (6, 16) to (16, 26).
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -270);
    p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const QPointF end = arc.currentPosition();
    QPolygonF head;
    // The head has a fixed size whatever r is, so it looks large on the small arc of the camera
    // reset icon.
    head << end + QPointF(-5, -3) << end + QPointF(4, -4) << end + QPointF(0, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(head);
}

using Glyph = std::function<void(QPainter&)>;

// The glyphs the layout editor has of its own, by toolbar position; the others are
// taken from the route editor's strip (its position in the map below).
Glyph OwnGlyph(int position)
{
    // A position without a drawing gives an empty function, which the caller must test before
    // calling.
    switch (position) {
    case 2: return [](QPainter& p) {  // select and drag
        Lamp(p, QPointF(12, 12));
        p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 22), QPointF(28, 22));
        p.drawLine(QPointF(22, 16), QPointF(22, 28));
    };
    case 5: return [](QPainter& p) {  // aim at a point
        Lamp(p, QPointF(10, 7));
        Ray(p, QPointF(10, 10), QPointF(25, 26));
    };
    case 6: return [](QPainter& p) {  // aim at a wall
        p.setPen(Qt::NoPen);
        p.setBrush(kWall);
        p.drawRect(QRectF(3, 3, 6, 26));
        Lamp(p, QPointF(22, 16), 6, 12);
        Ray(p, QPointF(19, 16), QPointF(27, 16));
    };
    case 7: return [](QPainter& p) {  // turn by a quarter
        Lamp(p, QPointF(16, 16), 10, 4);
        TurnArrow(p, QPointF(16, 16), 10);
    };
    case 8: return [](QPainter& p) {  // copy
        Lamp(p, QPointF(12, 11));
        Lamp(p, QPointF(19, 20));
    };
    case 9: return [](QPainter& p) {  // paste
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(QColor(214, 180, 120));
        p.drawRect(QRectF(6, 5, 20, 24));
        Lamp(p, QPointF(16, 18));
    };
    case 11: return [](QPainter& p) { Cube(p); };  // 3D view
    case 12: return [](QPainter& p) { Camera(p); };
    case 13: return [](QPainter& p) {  // aim in 3D
        Cube(p);
        Ray(p, QPointF(12, 14), QPointF(28, 29));
    };
    case 15: return [](QPainter& p) { Pointer(p, true); };
    case 16: return [](QPainter& p) { Pointer(p, false); };
    case 17: return [](QPainter& p) {  // reset the camera
        Camera(p);
        TurnArrow(p, QPointF(24, 8), 5);
    };
    case 18: return [](QPainter& p) {  // colours
        const QColor c[3] = {QColor(255, 255, 255), QColor(0, 0, 0), QColor(255, 0, 0)};
        // Later squares lie 8 right and 4 lower and cover a corner of the one before, so the order
        // of the colours decides which is in front.
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(c[i]);
            p.drawRect(QRectF(4 + 8 * i, 8 + 4 * i, 12, 12));
        }
    };
    default: return nullptr;
    }
}

// Toolbar positions drawn as the route editor draws them: select, box, delete,
// properties, zoom, undo, accept.
int RouteCell(int position)
{
    // Maps a toolbar position to a cell of the route strip: position 10 gives cell 5, the zoom
    // icon. The results depend on the order of the route editor's own list.
    switch (position) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 2;
    case 4: return 3;
    case 10: return 5;
    case 14: return 4;
    case 19: return 9;
    default: return -1;
    }
}

}  // namespace

QImage LayoutToolStrip()
{
    // The route strip is drawn once, before the loop, and then only copied from.
    const QImage route = RouteToolStrip();
    QImage img(32 * 20, 32, QImage::Format_RGB32);
    img.fill(kMask);
    QPainter p(&img);
    for (int i = 0; i < 20; ++i) {
        if (RouteCell(i) >= 0) {
            // Copies finished pixels, background included; both strips use the same grey, so no
            // seam shows. Position 10 takes the cell at x = 160 and puts it at x = 320.
            p.drawImage(QPoint(32 * i, 0), route, QRect(32 * RouteCell(i), 0, 32, 32));
            continue;
        }
        p.save();
        // Set before the origin moves, so the clip is in strip coordinates and keeps the drawing
        // inside its own cell.
        p.setClipRect(QRect(32 * i, 0, 32, 32));
        p.translate(32 * i, 0);
        p.setRenderHint(QPainter::Antialiasing);
        if (Glyph g = OwnGlyph(i)) g(p);
        p.restore();
    }
    return img;
}

QImage LayoutPanelIcon(int kind)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The back arrow stands alone, so it leaves before the frame is drawn.
    if (kind == 0) {
        Pointer(p, false);
        return img;
    }
    // A calculator's frame with the pattern it works out.
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(236, 238, 242));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    switch (kind) {
    case 1:
        // Blocks 6.5 wide at steps of 7 leave gaps of 0.5 and read as one unbroken line. Case 2
        // uses blocks of 4 at steps of 8, so the gaps are as wide as the blocks.
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(6 + 7 * i, 14, 6.5, 4));
        break;
    case 2:
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(6 + 8 * i, 14, 4, 4));
        break;
    case 3:
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) p.drawRect(QRectF(7 + 7 * i, 7 + 7 * j, 4, 4));
        break;
    default:
        // Six dots 60 degrees apart at a radius of 9 about (16, 16); i = 1 falls near (20.5,
        // 23.8). Any kind other than 0 to 3 ends up here.
        for (int i = 0; i < 6; ++i) {
            const qreal a = i * 3.14159265358979 / 3;
            p.drawEllipse(QPointF(16 + 9 * std::cos(a), 16 + 9 * std::sin(a)), 2.2, 2.2);
        }
        break;
    }
    return img;
}
