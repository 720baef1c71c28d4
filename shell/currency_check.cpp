/*
 * Decides whether two rooms are equal, field by field and list by list, with one small comparison
 * function per element type. RoomMatchesFile reads a stored room and hands it to the same
 * comparison, so both entry points share one rule. A field that is not listed here does not
 * influence the answer.
 */
#include "shell/currency_check.h"

#include <algorithm>

#include "model/room.h"

namespace {

// Exact comparison without tolerance: 0.1 + 0.2 against 0.3 counts as a difference.
bool Same(const Point3D& a, const Point3D& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The size test comes first because std::equal would otherwise read past the end of a shorter b.
// Order counts: the same two luminaires in swapped places make the lists unequal.
template <class T, class Eq>
bool SameList(const std::vector<T>& a, const std::vector<T>& b, Eq eq)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), eq);
}

bool SameObject(const RoomObject& a, const RoomObject& b)
{
    return a.name == b.name && a.angle == b.angle && Same(a.size, b.size) && a.catalogueIndex == b.catalogueIndex &&
           Same(a.position, b.position);
}

bool SamePanel(const RoomPanel& a, const RoomPanel& b)
{
    return Same(a.corner[0], b.corner[0]) && Same(a.corner[1], b.corner[1]);
}

// The flux percentage scales every luminaire's light in the calculation.
bool SameModel(const LuminaireModel& a, const LuminaireModel& b)
{
    return a.MODELO == b.MODELO && a.FLUJO == b.FLUJO && a.photometrySource == b.photometrySource &&
           a.POLAR == b.POLAR && a.spare == b.spare && a.fluxPercentage == b.fluxPercentage;
}

bool SamePlacement(const LuminairePlacement& a, const LuminairePlacement& b)
{
    return a.modelNumber == b.modelNumber && Same(a.position, b.position) && Same(a.angles, b.angles) &&
           a.rotationOrder == b.rotationOrder;
}

bool SameControlPoint(const ControlPoint& a, const ControlPoint& b)
{
    return Same(a.position, b.position) && Same(a.normal, b.normal) &&
           a.requiredIlluminance == b.requiredIlluminance && a.name == b.name;
}

bool SameRoute(const EvacuationRoute& a, const EvacuationRoute& b)
{
    return a.pointCount == b.pointCount && a.name == b.name && a.requiredIlluminance == b.requiredIlluminance &&
           SameList(a.vertices, b.vertices, Same);
}

}  // namespace

int RoomsEqual(const CRoom& a, const CRoom& b)
{
    // The && chain stops at the first difference, so the cheap size tests spare the longer
    // comparisons.
    bool equal = a.m_outline.size() == b.m_outline.size() && a.m_arcs.size() == b.m_arcs.size() &&
                 a.m_outline == b.m_outline && a.m_arcs == b.m_arcs && a.m_height == b.m_height &&
                 a.m_workPlane == b.m_workPlane && a.m_maintenance == b.m_maintenance &&
                 SameList(a.m_objects, b.m_objects, SameObject) && SameList(a.m_panels, b.m_panels, SamePanel) &&
                 SameList(a.m_models, b.m_models, SameModel) &&
                 SameList(a.m_placements, b.m_placements, SamePlacement) &&
                 SameList(a.m_controlPoints, b.m_controlPoints, SameControlPoint) &&
                 SameList(a.m_routes, b.m_routes, SameRoute) && a.m_targetRoom == b.m_targetRoom &&
                 a.m_gridPoints == b.m_gridPoints && a.m_routePoints == b.m_routePoints;
    return equal ? 1 : 0;
}

int RoomMatchesFile(const CRoom& room, const char* path)
{
    CRoom stored;
    // A failed read gives 0, the same answer as a room that differs, so a partly filled record is
    // never compared.
    if (stored.ReadRecord(path) != 0) return 0;
    return RoomsEqual(room, stored);
}
