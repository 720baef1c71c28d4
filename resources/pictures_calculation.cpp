// The icons of the calculation dialogs, drawn when the program registers them: run,
// stop, and placing a found layout into the room.
#include "resources/resource_tables.h"

#include "platform/resource.h"
#include "resources/resource_ids.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <functional>

namespace {

// A round button face of the colour with a white mark drawn on it.
QImage RoundIcon(const QColor& base, const std::function<void(QPainter&)>& mark)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base);
    p.setPen(QPen(base.darker(150), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    mark(p);
    return img;
}

void RunMark(QPainter& p)
{
    const QPointF play[] = {{12, 9}, {23, 16}, {12, 23}};
    p.drawPolygon(play, 3);
}

void StopMark(QPainter& p)
{
    p.drawRect(QRectF(10.5, 10.5, 11, 11));
}

// A luminaire over an arrow pointing down into the room.
void PlaceMark(QPainter& p)
{
    p.drawRect(QRectF(9, 7.5, 14, 4));
    const QPointF arrow[] = {{14, 13}, {18, 13}, {18, 18}, {22, 18}, {16, 25}, {10, 18}, {14, 18}};
    p.drawPolygon(arrow, 7);
}

}  // namespace

namespace pv {

void RegisterCalculationPictures()
{
    RegisterIconResource(IDI_CALC_RUN, RoundIcon(QColor(22, 128, 66), RunMark));
    RegisterIconResource(IDI_CALC_STOP, RoundIcon(QColor(200, 40, 36), StopMark));
    RegisterIconResource(IDI_PLACE_LAYOUT, RoundIcon(QColor(36, 96, 178), PlaceMark));
}

}  // namespace pv
