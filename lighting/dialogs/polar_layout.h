// The geometry of the polar intensity diagram: which plane pairs are drawn with which
// pen, the extent of the drawn curves, the inner frame, the centre and scale, and the
// ring step. Kept apart from the drawing so that each step can be checked alone.
#pragma once

#include <vector>

#include "platform/types.h"

class CPhotometry;

// Colours of the curve pens, by pen index.
constexpr int kPolarPenCount = 15;
extern const COLORREF kPolarPenColours[kPolarPenCount];

// The pen of each plane of the first half (plane count / 2) of the object, or -1 for a
// pair that is not drawn: every pair when there are fewer than five, else the pairs of
// C0, C45, C90 and C135. C0 takes pen 0, C90 pen 1, other pairs 2, 3, ... in order.
std::vector<int> ChoosePolarPens(const CPhotometry& ph);
// The pen plane `plane` is drawn with (its own entry, or that of its opposite plane
// for the second half), or -1.
int PolarPenOfPlane(const CPhotometry& ph, const std::vector<int>& pens, int plane);

// The gamma angles a curve samples: first gamma, + step, ... up to the last gamma.
std::vector<double> PolarGammas(const CPhotometry& ph, double gammaStep);

struct PolarExtent {
    double largest = 0.0;
    double minX = 999999999.0, minY = 999999999.0;
    double maxX = 0.0, maxY = 0.0;
};
// Largest drawn value and the box of the drawn points (x = v sin g, negated on the
// second half; y = v cos g), values times unitFactor.
PolarExtent MeasurePolarExtent(const CPhotometry& ph, const std::vector<int>& pens, double unitFactor,
                               double gammaStep);

struct PolarFrame {
    int left = 0, top = 0, right = 0, bottom = 0;  // the target rectangle
    int U = 0, V = 0, X = 0, W = 0;                // inner left, right, top, bottom
    int Z = 0, Y = 0;                              // inner half width and height
    int width = 0, height = 0;                     // inner width and height
};
PolarFrame MakePolarFrame(int left, int top, int right, int bottom, int marginFactor);

struct PolarPlacement {
    double cx = 0.0, cy = 0.0;
    // Logical units per intensity unit: x grows to the right (C0 on the right), y
    // towards the rectangle's bottom (negative when bottom lies above top on a y-up page).
    double scaleX = 0.0, scaleY = 0.0;
};
// Centre and scale for layout 0 (centred), 1 (bottom right), 2 (bottom centre) or
// 3 (right, centred vertically); other layouts are taken as 0. The scale's size comes
// from the frame's sizes, its sign in y from the rectangle's direction, so gamma 0
// points to the rectangle's bottom on a screen and on a y-up page alike. FALSE when
// nothing is drawn (largest value 0) or the scale has no finite value.
bool PlacePolar(const PolarFrame& f, const PolarExtent& e, int layout, PolarPlacement& out);

struct PolarRings {
    double step = 0.0;
    int count = 0;
};
// Ring spacing and count for the largest value; none for a largest value of 0.
PolarRings PolarRingsFor(double largest);

// A device coordinate from a double, clamped so that huge values stay in range.
int PolarToDevice(double v);
