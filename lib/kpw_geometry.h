// Plane geometry and rounding helpers.
#pragma once

#include "platform/types.h"

// 1 when left <= x <= right and top <= y <= bottom (edges included), else 0.
int KPWPtInRect(int x, int y, RECT* rect);

// Intersection of the lines through (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), in
// single precision. 0: both segments vertical, nothing written; 1: the point lies
// on both segments; 2: it lies outside at least one of them (for parallel lines
// the point written is not a usable coordinate).
int KPWInterseccion(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                    float* px, float* py);

// Visible part of the segment (x1, y1)-(x2, y2) within rect. 1 with a and b the two
// ends when both lie inside; otherwise 0, with a and b set to the inside end and
// the first edge crossing, or to the first two edge crossings. A point these rules
// do not set keeps the value passed in.
int KPWLineaVisible(int x1, int y1, int x2, int y2, POINT* a, POINT* b, RECT* rect);

// x rounded to n decimals as "%.nf" prints it, read back.
double KPWRed(double x, int n);
float KPWRed(float x, int n);
