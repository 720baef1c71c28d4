/*
 * Copies the rooms and loads object meshes where a copy has fewer than its objects, leaving the
 * source rooms untouched.
 */
#include "lighting/dialogs/calc_snapshot.h"

#include <optional>

#include "model/object_catalogue.h"

std::vector<CRoom> CalculationCopies(const std::vector<CRoom>& rooms, const CString& programFolder)
{
    std::vector<CRoom> copies = rooms;
    // A shown room's meshes are loaded already, one per object.
    std::optional<ObjectCatalogue> catalogue;
    for (CRoom& room : copies) {
        if (room.m_objectMeshes.size() >= room.m_objects.size())
            continue;
        // Created at the first room that needs it, then reused.
        if (!catalogue)
            catalogue.emplace(programFolder + "\\obj");
        room.LoadObjectMeshes(*catalogue);
    }
    return copies;
}
