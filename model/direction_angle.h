// Direction of a plane vector, counter-clockwise from +x.
#pragma once

// Radians in [0, 6.283184) when inRadians is non-zero, else degrees. The
// callers never pass coincident points; for them the result is 0.
double DirectionAngle(double x1, double y1, double x2, double y2, int inRadians);
