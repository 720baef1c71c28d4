#include "lighting/dialogs/calc_snapshot.h"

#include "model/object_catalogue.h"

std::vector<CRoom> CalculationCopies(const std::vector<CRoom>& rooms, const CString& programFolder)
{
    std::vector<CRoom> copies = rooms;
    const ObjectCatalogue catalogue(programFolder + "\\obj");
    // A shown room's meshes are loaded already, one per object.
    for (CRoom& room : copies)
        if (room.m_objectMeshes.size() < room.m_objects.size())
            room.LoadObjectMeshes(catalogue);
    return copies;
}
