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

void Arrow(QPainter& p, QPointF tip, qreal s)
{
    QPolygonF a;
    a << tip << tip + QPointF(0, 16 * s) << tip + QPointF(4 * s, 12 * s) << tip + QPointF(7 * s, 19 * s)
      << tip + QPointF(9.5 * s, 18 * s) << tip + QPointF(6.5 * s, 11 * s) << tip + QPointF(12 * s, 11 * s);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(a);
}

void Marker(QPainter& p, QPointF c, qreal h, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    QRectF r(c.x() - h, c.y() - h, 2 * h, 2 * h);
    p.drawRect(r);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void Magnifier(QPainter& p, QPointF c, qreal r, int sign)
{
    p.setPen(QPen(kInk, 2.4));
    p.setBrush(QColor(230, 242, 255));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(r * 0.72, r * 0.72), c + QPointF(r * 1.7, r * 1.7));
    p.setPen(QPen(kInk, 2));
    p.drawLine(c - QPointF(r * 0.5, 0), c + QPointF(r * 0.5, 0));
    if (sign > 0) p.drawLine(c - QPointF(0, r * 0.5), c + QPointF(0, r * 0.5));
}

using Glyph = std::function<void(QPainter&)>;

const std::vector<Glyph>& ToolGlyphs()
{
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
            QPainterPath path(QPointF(24, 23));
            path.cubicTo(QPointF(28, 10), QPointF(14, 5), QPointF(9, 12));
            p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            QPolygonF head;
            head << QPointF(4, 8) << QPointF(13, 9) << QPointF(7, 17);
            p.setBrush(kInk);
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

void Head(QPainter& p, QPointF tip, qreal dy)
{
    QPolygonF h;
    h << tip << tip + QPointF(-4, -dy) << tip + QPointF(4, -dy);
    p.setPen(Qt::NoPen);
    p.setBrush(kRoute);
    p.drawPolygon(h);
}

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
            for (int i = 0; i < 3; ++i) p.drawLine(QPointF(14, 7.5 + 9 * i), QPointF(28, 7.5 + 9 * i));
        },
        [](QPainter& p) {  // onto the lower plane
            Level(p, 28);
            Furniture(p, QRectF(9, 15, 14, 13));
            p.setPen(QPen(kRoute, 2));
            p.drawLine(QPointF(16, 2), QPointF(16, 9));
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

QImage StripOf(const std::vector<Glyph>& glyphs)
{
    QImage img(32 * int(glyphs.size()), 32, QImage::Format_RGB32);
    img.fill(kMask);
    QPainter p(&img);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        p.save();
        p.setClipRect(QRect(32 * int(i), 0, 32, 32));
        p.translate(32 * int(i), 0);
        p.setRenderHint(QPainter::Antialiasing);
        glyphs[i](p);
        p.restore();
    }
    return img;
}

QImage Transparent(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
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
    p.setRenderHint(QPainter::Antialiasing);
    ToolGlyphs()[9](p);
    return img;
}

QImage RulerCursor(int direction)
{
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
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
    Magnifier(p, QPointF(11, 11), 8, zoomIn ? 1 : -1);
    return img;
}
