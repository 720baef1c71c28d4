// Project files from untrusted bytes.
#include <cstdint>
#include <vector>

#include "model/project.h"
#include "model/project_file.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    CProject project;
    project.m_name = "project";
    project.m_zkr.m_path = "plan.dxf";
    project.m_zkr.m_layerFlags = {1, 0};
    CRoom room;
    room.m_objects.resize(2);
    // Object 0 keeps its default index and object 1 has -1 with a file name, so the seed holds
    // both kinds.
    room.m_objects[1].catalogueIndex = -1;
    room.m_objects[1].name = "mesh.3ds";
    room.m_placements.resize(1);
    // One seed has no rooms at all, the other a filled room followed by a default one.
    for (const std::vector<CRoom>& rooms : {std::vector<CRoom>(), std::vector<CRoom>{room, CRoom()}}) {
        std::string b = ProjectFileBytes(project, rooms);
        seeds.emplace_back(b.begin(), b.end());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ProjectFileContent content;
    // A nonzero result means the bytes were refused, and nothing from content is then used.
    if (ParseProjectFile(std::string(reinterpret_cast<const char*>(data), size), content) != 0) return 0;
    for (CRoom& room : content.rooms) {
        room.ComputeFloorArea();
        room.FitCamera();
    }
    CProject project;
    // The bytes are thrown away: writing whatever rooms the parser accepted only has to finish.
    ProjectFileBytes(project, content.rooms);
    return 0;
}
