/*
 * Paints the editors' icons and cursors with QPainter. An icon is a function that draws in a 32 x
 * 32 cell whose corner is the origin, and StripOf moves the painter from cell to cell to set a
 * list of them side by side on the mask colour. The route list is also the stock for the others:
 * the object strip, the room strip and the closing icon pick entries from it by position, so a
 * change in its order changes their pictures too. The cursors and the closing icon are painted
 * straight onto a transparent image instead.
 */
#include "tools/pictures/editor_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <vector>

namespace {

const QColor kMask(192, 192, 192);
const QColor kInk(40, 44, 52);
const QColor kRoute(36, 96, 178);
const QColor kRed(200, 40, 36);
const QColor kGreen(22, 128, 66);
const QColor kWall(120, 110, 96);

// The tip is the shape's top left point, and s stretches the outline to 12 * s wide and 19 * s
// high. The pen isn't stretched, so a small arrow keeps the same 1.2 line.
void Arrow(QPainter& p, QPointF tip, qreal s)
{
    QPolygonF a;
    a << tip << tip + QPointF(0, 16 * s) << tip + QPointF(4 * s, 12 * s) << tip + QPointF(7 * s, 19 * s)
      << tip + QPointF(9.5 * s, 18 * s) << tip + QPointF(6.5 * s, 11 * s) << tip + QPointF(12 * s, 11 * s);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(a);
}

// Here h is half the side: a centre of (16, 16) with h = 7 gives a square from 9 to 23 with both
// diagonals.
void Marker(QPainter& p, QPointF c, qreal h, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    QRectF r(c.x() - h, c.y() - h, 2 * h, 2 * h);
    p.drawRect(r);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// A positive sign adds the upright stroke and makes a plus; zero or less leaves the minus.
void Magnifier(QPainter& p, QPointF c, qreal r, int sign)
{
    p.setPen(QPen(kInk, 2.4));
    p.setBrush(QColor(230, 242, 255));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    // At 45 degrees the rim lies about 0.71 r from the centre on both axes, so a start at 0.72 r
    // joins the handle to the glass. With r = 8 and the centre at 13 it runs from 18.76 to 26.6,
    // still inside the cell.
    p.drawLine(c + QPointF(r * 0.72, r * 0.72), c + QPointF(r * 1.7, r * 1.7));
    p.setPen(QPen(kInk, 2));
    p.drawLine(c - QPointF(r * 0.5, 0), c + QPointF(r * 0.5, 0));
    if (sign > 0) p.drawLine(c - QPointF(0, r * 0.5), c + QPointF(0, r * 0.5));
}

using Glyph = std::function<void(QPainter&)>;

// The position in this list is the icon's place in the route strip and also its key elsewhere:
// ObjectGlyphs takes 0 to 5, RoomToolStrip takes 0, 4, 5 and 9, and CloseEditorIcon takes 9. Add
// or move an entry only together with those indexes.
const std::vector<Glyph>& ToolGlyphs()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<Glyph> glyphs = {
        [](QPainter& p) { Arrow(p, QPointF(9, 5), 1.1); },  // select
        [](QPainter& p) {                                    // box select
            p.setPen(QPen(kRoute, 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(4, 4, 20, 16));
            Arrow(p, QPointF(17, 13), 0.8);
        },
        [](QPainter& p) {  // delete
            p.setPen(QPen(kRed, 4.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
        },
        [](QPainter& p) {  // properties
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 4, 18, 24));
            p.setPen(QPen(kRoute, 1.6));
            for (int i = 0; i < 4; ++i) p.drawLine(QPointF(10, 10 + 5 * i), QPointF(22, 10 + 5 * i));
        },
        [](QPainter& p) {  // undo
            // The curve starts at the lower right and ends at (9, 12), inside the triangle drawn
            // below, which hides its round cap.
            QPainterPath path(QPointF(24, 23));
            path.cubicTo(QPointF(28, 10), QPointF(14, 5), QPointF(9, 12));
            p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            QPolygonF head;
            head << QPointF(4, 8) << QPointF(13, 9) << QPointF(7, 17);
            p.setBrush(kInk);
            // Without a pen the head keeps its exact triangle; the 3 wide pen of the curve would
            // make it swell.
            p.setPen(Qt::NoPen);
            p.drawPolygon(head);
        },
        [](QPainter& p) { Magnifier(p, QPointF(13, 13), 8, 1); },  // zoom
        [](QPainter& p) {                                           // new route
            QPolygonF route;
            route << QPointF(4, 27) << QPointF(11, 15) << QPointF(20, 19) << QPointF(27, 6);
            p.setPen(QPen(kRoute, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(route);
            p.setPen(QPen(kGreen, 2));
            p.drawLine(QPointF(22, 27), QPointF(30, 27));
            p.drawLine(QPointF(26, 23), QPointF(26, 31));
        },
        [](QPainter& p) {  // floor point
            p.setPen(QPen(kWall, 1.5));
            p.drawLine(QPointF(2, 26), QPointF(30, 26));
            Marker(p, QPointF(16, 16), 7, kRoute);
        },
        [](QPainter& p) {  // wall point
            p.setPen(Qt::NoPen);
            p.setBrush(kWall);
            p.drawRect(QRectF(3, 3, 6, 26));
            Marker(p, QPointF(19, 16), 7, kRoute);
        },
        [](QPainter& p) {  // accept and close
            p.setPen(QPen(kGreen, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPolygonF check;
            check << QPointF(6, 17) << QPointF(13, 24) << QPointF(26, 8);
            p.drawPolyline(check);
        },
    };
    return glyphs;
}

void Furniture(QPainter& p, QRectF r)
{
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(214, 170, 110));
    p.drawRect(r);
}

void Level(QPainter& p, qreal y)
{
    p.setPen(QPen(kWall, 2));
    p.drawLine(QPointF(2, y), QPointF(30, y));
}

// The sign of dy turns the head. As y grows downwards, a positive dy puts the base above the tip
// and the head points down; a negative one points up. Tip 31 with dy = 5 has its base at 26.
void Head(QPainter& p, QPointF tip, qreal dy)
{
    QPolygonF h;
    h << tip << tip + QPointF(-4, -dy) << tip + QPointF(4, -dy);
    p.setPen(Qt::NoPen);
    p.setBrush(kRoute);
    p.drawPolygon(h);
}

// Mixes copies of route icons with drawings of its own, in the strip's order. The copies are taken
// when the list is first built.
const std::vector<Glyph>& ObjectGlyphs()
{
    const auto& route = ToolGlyphs();
    static const std::vector<Glyph> glyphs = {
        route[0],  // select
        route[1],  // box select
        [](QPainter& p) {  // move
            Furniture(p, QRectF(10, 10, 12, 12));
            p.setPen(QPen(kRoute, 2));
            p.drawLine(QPointF(16, 2), QPointF(16, 30));
            p.drawLine(QPointF(2, 16), QPointF(30, 16));
            Head(p, QPointF(16, 1), -5);
            Head(p, QPointF(16, 31), 5);
        },
        route[2],  // delete
        route[5],  // zoom
        [](QPainter& p) {  // grid step
            p.setPen(QPen(kInk, 1));
            // The lines fall at 4, 12, 20 and 28 both ways. The red bar below runs from 4 to 12,
            // exactly one step of this grid, so the two must change together.
            for (int i = 0; i < 4; ++i) {
                p.drawLine(QPointF(4 + 8 * i, 4), QPointF(4 + 8 * i, 28));
                p.drawLine(QPointF(4, 4 + 8 * i), QPointF(28, 4 + 8 * i));
            }
            p.setPen(QPen(kRed, 2));
            p.drawLine(QPointF(4, 30), QPointF(12, 30));
        },
        [](QPainter& p) {  // copy
            Furniture(p, QRectF(4, 4, 14, 14));
            Furniture(p, QRectF(13, 13, 14, 14));
        },
        [](QPainter& p) {  // paste
            p.setPen(QPen(kInk, 1.4));
            p.setBrush(QColor(190, 150, 100));
            p.drawRect(QRectF(6, 5, 20, 24));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(11, 3, 10, 5));
            Furniture(p, QRectF(11, 14, 10, 10));
        },
        route[4],  // undo
        [](QPainter& p) {  // new object
            Furniture(p, QRectF(4, 10, 18, 16));
            p.setPen(QPen(kGreen, 2.5));
            p.drawLine(QPointF(20, 7), QPointF(30, 7));
            p.drawLine(QPointF(25, 2), QPointF(25, 12));
        },
        route[3],  // properties
        [](QPainter& p) {  // object type
            for (int i = 0; i < 3; ++i) Furniture(p, QRectF(4, 4 + 9 * i, 7, 7));
            p.setPen(QPen(kInk, 1.6));
            // The squares are 7 high and start at 4, 13 and 22, so 7.5 + 9 * i puts each line at
            // the middle of its square: 7.5, 16.5 and 25.5.
            for (int i = 0; i < 3; ++i) p.drawLine(QPointF(14, 7.5 + 9 * i), QPointF(28, 7.5 + 9 * i));
        },
        [](QPainter& p) {  // onto the lower plane
            Level(p, 28);
            // The box is 13 high from y = 15, so its underside meets the plane at 28. The next
            // icon does the reverse and starts its box at the upper plane, y = 4.
            Furniture(p, QRectF(9, 15, 14, 13));
            p.setPen(QPen(kRoute, 2));
            p.drawLine(QPointF(16, 2), QPointF(16, 9));
            // The head's base is at 13 - 5 = 8, above the shaft's end at 9, so the two overlap
            // without a gap, and the tip stops 2 short of the box.
            Head(p, QPointF(16, 13), 5);
        },
        [](QPainter& p) {  // hang from the upper plane
            Level(p, 4);
            Furniture(p, QRectF(9, 4, 14, 13));
            p.setPen(QPen(kRoute, 2));
            p.drawLine(QPointF(16, 30), QPointF(16, 23));
            Head(p, QPointF(16, 19), -5);
        },
        [](QPainter& p) {  // plane heights
            Level(p, 4);
            Level(p, 28);
            p.setPen(QPen(kRoute, 1.6));
            p.drawLine(QPointF(16, 8), QPointF(16, 24));
            Head(p, QPointF(16, 6), -5);
            Head(p, QPointF(16, 26), 5);
        },
    };
    return glyphs;
}

// Takes a list of any length and gives 32 pixels of width to each entry: ten icons make an image
// 320 wide. The format has no alpha, so unpainted pixels stay in the plain mask colour.
QImage StripOf(const std::vector<Glyph>& glyphs)
{
    QImage img(32 * int(glyphs.size()), 32, QImage::Format_RGB32);
    img.fill(kMask);
    QPainter p(&img);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // Saving and restoring gives each icon the painter's default pen, brush and scale again.
        // Some icons rely on that: they change the scale, or draw outlines without setting a
        // brush.
        p.save();
        // The clip is set before the origin moves, so it is in strip coordinates: icon 2 may paint
        // x from 64 to 95. It cuts off strokes that would run into the neighbouring cell.
        p.setClipRect(QRect(32 * int(i), 0, 32, 32));
        p.translate(32 * int(i), 0);
        p.setRenderHint(QPainter::Antialiasing);
        glyphs[i](p);
        p.restore();
    }
    return img;
}

// The fill is needed because a new QImage holds undefined pixels.
QImage Transparent(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A plan outline with a vertex square; the parts that tell the room tools apart go over it.
void Room(QPainter& p, bool arc = false)
{
    QPainterPath path(QPointF(5, 26));
    path.lineTo(5, 6);
    path.lineTo(27, 6);
    // The curve's control point at x = 31 pulls the right wall out to 29 at its middle, while both
    // corners stay at x = 27, where the vertex square is drawn.
    if (arc) path.quadTo(QPointF(31, 26), QPointF(27, 26));
    else path.lineTo(27, 26);
    path.closeSubpath();
    p.setPen(QPen(kGreen, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Square(QPainter& p, QPointF c, const QColor& fill = kRed)
{
    p.setPen(QPen(kGreen, 1));
    p.setBrush(fill);
    p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6));
}

// Only the leaf and its swing take the colour c; the wall line keeps its own, so a red door stands
// out for selecting.
void Door(QPainter& p, const QColor& c)
{
    p.setPen(QPen(kWall, 2));
    p.drawLine(QPointF(3, 27), QPointF(29, 27));
    p.setPen(QPen(c, 2));
    p.drawLine(QPointF(8, 27), QPointF(8, 9));
    p.setBrush(Qt::NoBrush);
    // The box is centred on the hinge (8, 27) with a radius of 18, the leaf's length. Qt counts
    // angles in sixteenths of a degree, so the quarter turn runs from (26, 27) up to the leaf's
    // end at (8, 9).
    p.drawArc(QRectF(-10, 9, 36, 36), 0, 90 * 16);
}

void Panel(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 24), QPointF(15, 10));
    p.drawLine(QPointF(15, 10), QPointF(27, 20));
}

void Cross(QPainter& p, QPointF c, qreal r)
{
    p.setPen(QPen(kRed, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(r, r), c + QPointF(r, r));
    p.drawLine(c + QPointF(r, -r), c - QPointF(r, -r));
}

void Sheet(QPainter& p, const QColor& c)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 4, 16, 22));
    p.setPen(QPen(c, 1.6));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(11, 10 + 5 * i), QPointF(21, 10 + 5 * i));
}

// Draws from a to b with the head at b. Its pen remains set afterwards, so a caller that goes on
// drawing must choose its own.
void ArrowLine(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(kRoute, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    // Reversed on purpose: the line starts at the tip and looks back to a. Turning and shortening
    // a QLineF keep its first point, so both copies stay fixed at b and become the barbs, 30
    // degrees to either side and 6 long.
    QLineF l(b, a);
    QLineF w1 = l, w2 = l;
    w1.setAngle(l.angle() + 30);
    w2.setAngle(l.angle() - 30);
    w1.setLength(6);
    w2.setLength(6);
    p.drawLine(w1);
    p.drawLine(w2);
}

}  // namespace

QImage RouteToolStrip()
{
    return StripOf(ToolGlyphs());
}

QImage ObjectToolStrip()
{
    return StripOf(ObjectGlyphs());
}

QImage CloseEditorIcon()
{
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    // StripOf, which turns antialiasing on for the strips, isn't used here, so it must be set
    // before the icon is drawn.
    p.setRenderHint(QPainter::Antialiasing);
    ToolGlyphs()[9](p);
    return img;
}

// The order of this list is the order of the buttons. Unlike the other two lists it is built anew
// on each call, so its functions may carry copies of the local colours and route icons.
QImage RoomToolStrip()
{
    const auto& route = ToolGlyphs();
    const QColor orange(243, 160, 40), cyan(0, 170, 200);
    const std::vector<Glyph> glyphs = {
        [](QPainter& p) {  // drag a vertex
            Room(p);
            Square(p, QPointF(27, 26));
            ArrowLine(p, QPointF(20, 19), QPointF(12, 12));
        },
        [](QPainter& p) {  // wall to arc
            Room(p, true);
            Square(p, QPointF(27, 26));
        },
        [](QPainter& p) {  // insert a vertex
            Room(p);
            Square(p, QPointF(16, 6), Qt::white);
            p.setPen(QPen(kRed, 2));
            p.drawLine(QPointF(16, 11), QPointF(16, 21));
            p.drawLine(QPointF(11, 16), QPointF(21, 16));
        },
        [](QPainter& p) {  // delete the vertex
            Room(p);
            Square(p, QPointF(27, 26));
            Cross(p, QPointF(16, 16), 5);
        },
        [](QPainter& p) {  // type the vertex
            Room(p);
            Square(p, QPointF(5, 26));
            p.setPen(kInk);
            // Text needs Qt's font system, so a QGuiApplication must exist before this strip is
            // made.
            p.setFont(QFont("Sans", 8, QFont::Bold));
            p.drawText(QRectF(8, 8, 20, 16), Qt::AlignCenter, "xy");
        },
        route[5],  // zoom
        [](QPainter& p) {  // heights
            p.setPen(QPen(kWall, 2));
            p.drawLine(QPointF(4, 28), QPointF(28, 28));
            p.drawLine(QPointF(4, 4), QPointF(28, 4));
            ArrowLine(p, QPointF(16, 16), QPointF(16, 6));
            ArrowLine(p, QPointF(16, 16), QPointF(16, 26));
        },
        route[4],  // undo
        [](QPainter& p) {  // door size
            Door(p, QColor(0, 128, 0));
            ArrowLine(p, QPointF(18, 20), QPointF(28, 20));
        },
        [](QPainter& p) { Door(p, QColor(0, 128, 0)); },  // place a door
        [route](QPainter& p) {                          // select doors
            Door(p, kRed);
            // The shift below is measured in the reduced scale: (20, 2) moves the arrow by 12 and
            // 1.2 pixels. Its tip, drawn at (9, 5), lands at (17.4, 4.2), to the right of the door
            // leaf.
            p.scale(0.6, 0.6);
            p.translate(20, 2);
            route[0](p);
        },
        [](QPainter& p) {  // delete doors
            Door(p, QColor(0, 128, 0));
            Cross(p, QPointF(22, 12), 5);
        },
        [orange](QPainter& p) {  // drawing layers
            // Drawn from the top down, each sheet 6 lower than the last and covering part of it.
            // Only the middle one, i = 1, is orange.
            for (int i = 0; i < 3; ++i) {
                p.setPen(QPen(kInk, 1));
                p.setBrush(i == 1 ? orange : QColor(240, 240, 240));
                QPolygonF layer;
                layer << QPointF(4, 12 + 6 * i) << QPointF(16, 6 + 6 * i) << QPointF(28, 12 + 6 * i)
                      << QPointF(16, 18 + 6 * i);
                p.drawPolygon(layer);
            }
        },
        [orange](QPainter& p) {  // trace
            // No brush is set here, and none is needed: the painter arrives with its default empty
            // brush, so the rectangle stays an outline.
            p.setPen(QPen(orange, 1.5, Qt::DashLine));
            p.drawRect(QRectF(5, 6, 22, 20));
            p.setPen(QPen(kRoute, 2.5));
            p.drawPolyline(QPolygonF({QPointF(5, 26), QPointF(5, 6), QPointF(27, 6)}));
        },
        [orange](QPainter& p) {  // cancel the trace
            p.setPen(QPen(orange, 1.5, Qt::DashLine));
            p.drawRect(QRectF(5, 6, 22, 20));
            Cross(p, QPointF(16, 16), 6);
        },
        [orange](QPainter& p) {  // trace to outline
            p.setPen(QPen(orange, 1.5, Qt::DashLine));
            p.drawRect(QRectF(3, 4, 14, 12));
            ArrowLine(p, QPointF(12, 12), QPointF(20, 20));
            p.setPen(QPen(kGreen, 2));
            p.drawRect(QRectF(16, 17, 13, 11));
        },
        [cyan](QPainter& p) { Panel(p, cyan); },  // panel polyline
        [route](QPainter& p) {                    // select panels
            Panel(p, kRed);
            p.scale(0.6, 0.6);
            // In the reduced scale this puts the arrow's tip at (18.6, 16.2), over the right half
            // of the panel line.
            p.translate(22, 22);
            route[0](p);
        },
        [cyan](QPainter& p) {  // delete panels
            Panel(p, cyan);
            Cross(p, QPointF(22, 24), 5);
        },
        [cyan](QPainter& p) { Sheet(p, cyan); },  // panel properties
        [orange, cyan](QPainter& p) {             // panels from the drawing
            p.setPen(QPen(orange, 1.5, Qt::DashLine));
            p.drawLine(QPointF(4, 8), QPointF(28, 8));
            Panel(p, cyan);
        },
        [](QPainter& p) {  // import an outline file
            Sheet(p, kGreen);
            ArrowLine(p, QPointF(30, 28), QPointF(18, 18));
        },
        [](QPainter& p) {  // export an outline file
            Sheet(p, kGreen);
            ArrowLine(p, QPointF(18, 18), QPointF(30, 28));
        },
        route[9],  // accept
    };
    return StripOf(glyphs);
}

// One upright arrow serves the four directions by quarter turns. Positive angles turn clockwise in
// Qt, which gives the order up, right, down, left.
QImage RulerCursor(int direction)
{
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin goes to the middle first, so that the turn is about the cell's centre. The tip at
    // (0, -15) then falls on (16, 1), (31, 16), (16, 31) or (1, 16) for directions 0 to 3; a hot
    // spot has to follow these points.
    p.translate(16, 16);
    p.rotate(90.0 * direction);
    QPolygonF arrow;
    arrow << QPointF(0, -15) << QPointF(9, -4) << QPointF(3.5, -4) << QPointF(3.5, 12) << QPointF(-3.5, 12)
          << QPointF(-3.5, -4) << QPointF(-9, -4);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    return img;
}

QImage ZoomCursor(bool zoomIn)
{
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre is nearer the corner than in the tool icon, so the handle ends at 24.6 instead of
    // 26.6.
    Magnifier(p, QPointF(11, 11), 8, zoomIn ? 1 : -1);
    return img;
}
