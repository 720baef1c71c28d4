#include "lighting/dialogs/calc_snapshot.h"

#include "model/object_catalogue.h"

std::vector<CRoom> CalculationCopies(const std::vector<CRoom>& rooms, const CString& programFolder)
{
    std::vector<CRoom> copies = rooms;
    const ObjectCatalogue catalogue(programFolder + "\\obj");
    for (CRoom& room : copies)
        room.LoadObjectMeshes(catalogue);
    return copies;
}
