/*
 * Answers point and segment questions for drawing and rounds numbers by way of their printed text.
 * KPWLineaVisible builds on the other two geometry functions: it tests both ends with KPWPtInRect,
 * then crosses the segment with each edge through KPWInterseccion.
 */
#include "lib/kpw_geometry.h"

#include "platform/cstring.h"

namespace {

bool Between(float v, float a, float b)
{
    // The limits may come in either order, since segments can run in any direction.
    return a <= b ? (a <= v && v <= b) : (b <= v && v <= a);
}

}  // namespace

int KPWPtInRect(int x, int y, RECT* rect)
{
    return rect->left <= x && x <= rect->right && rect->top <= y && y <= rect->bottom ? 1 : 0;
}

int KPWInterseccion(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                    float* px, float* py)
{
    // A vertical line has no slope, so its x is used directly and only the other line's equation
    // is evaluated.
    const bool verticalA = x1 == x2;
    const bool verticalB = x3 == x4;
    if (verticalA && verticalB)
        return 0;
    float m1 = 0, c1 = 0, m2 = 0, c2 = 0;
    if (!verticalA) {
        m1 = (y2 - y1) / (x2 - x1);
        c1 = y1 - m1 * x1;
    }
    if (!verticalB) {
        m2 = (y4 - y3) / (x4 - x3);
        c2 = y3 - m2 * x3;
    }
    if (verticalA) {
        *px = x1;
        *py = m2 * x1 + c2;
    } else if (verticalB) {
        *px = x3;
        *py = m1 * x3 + c1;
    } else {
        *px = (c1 - c2) / (m2 - m1);
        *py = (m2 * c1 - c2 * m1) / (m2 - m1);
    }
    // Parallel lines divide by zero above, and the infinity or NaN that results fails these
    // comparisons, giving 2. This includes two overlapping horizontal segments.
    const bool onBoth = Between(*px, x1, x2) && Between(*px, x3, x4) && Between(*py, y1, y2) &&
                        Between(*py, y3, y4);
    return onBoth ? 1 : 2;
}

int KPWLineaVisible(int x1, int y1, int x2, int y2, POINT* a, POINT* b, RECT* rect)
{
    bool oneInside = false;
    if (KPWPtInRect(x1, y1, rect)) {
        *a = POINT{x1, y1};
        oneInside = true;
    }
    if (KPWPtInRect(x2, y2, rect)) {
        if (oneInside) {
            *b = POINT{x2, y2};
            return 1;
        }
        *a = POINT{x2, y2};
        oneInside = true;
    }

    const float l = float(rect->left), t = float(rect->top);
    const float r = float(rect->right), bt = float(rect->bottom);
    // The order left, right, top, bottom decides which crossings count as first. For a rectangle
    // from (0, 0) to (10, 10), the segment (-10, 5)-(20, 5) gives a = (0, 5) and b = (10, 5).
    const float edges[4][4] = {{l, t, l, bt}, {r, t, r, bt}, {l, t, r, t}, {l, bt, r, bt}};
    POINT kept[4];
    int count = 0;
    for (const auto& e : edges) {
        float px = 0, py = 0;
        if (KPWInterseccion(float(x1), float(y1), float(x2), float(y2), e[0], e[1], e[2], e[3], &px, &py) == 1)
            kept[count++] = POINT{LONG(px), LONG(py)};
    }

    if (oneInside) {
        if (count >= 1)
            *b = kept[0];
    } else if (count >= 2) {
        *a = kept[0];
        *b = kept[1];
    }
    return 0;
}

double KPWRed(double x, int n)
{
    return pv::ParseDouble(pv::FormatDouble(x, n));
}

float KPWRed(float x, int n)
{
    return float(KPWRed(double(x), n));
}
