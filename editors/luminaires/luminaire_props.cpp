/*
 * Copies the dialog's values into one placement, where each mode lets through a different share of
 * them.
 */
#include "editors/luminaires/luminaire_props.h"

void ApplyLuminaireProps(const LuminairePropsValues& v, LuminairePropsMode mode, int modelCount,
                         LuminairePlacement& p)
{
    const bool one = mode == LuminairePropsMode::One;
    if (one) {
        p.position.x = v.x;
        p.position.y = v.y;
    }
    p.position.z = v.z;
    // The list index counts from 0, modelNumber from 1: index 2 of 3 models becomes 3.
    if (v.modelIndex >= 0 && v.modelIndex < modelCount) p.modelNumber = v.modelIndex + 1;
    if (!one && v.ignoreRotations != 0) return;
    p.angles = Point3D(v.rotX, v.rotY, v.rotZ);
    if (v.rotationOrder >= 0 && v.rotationOrder <= 5) p.rotationOrder = v.rotationOrder;
}
