// A placed luminaire of model 1, unturned and not selected, for the layout tests.
#pragma once

#include "model/records.h"

inline LuminairePlacement PlacedAt(double x, double y, double z = 3.0)
{
    LuminairePlacement p;
    p.position = Point3D(x, y, z);
    p.angles = Point3D(0, 0, 0);
    p.aimingPoint = Point3D(0, 0, 0);
    p.modelNumber = 1;
    return p;
}
