/*
 * Flattens the chosen models' placements into one export record, walking the choices in order and
 * gathering each model's points before anything is added. BlockIndex turns a model name into the
 * index that its inserts carry. A choice listed twice adds its inserts twice but shares one block.
 */
#include "reports/dialogs/dxf_export_record.h"

#include <algorithm>

namespace {

// New names go to the end, so indices already stored in inserts stay valid.
int BlockIndex(CDXF_EXPORT& record, const CString& name)
{
    auto it = std::find(record.m_blockNames.begin(), record.m_blockNames.end(), name);
    if (it != record.m_blockNames.end()) return int(it - record.m_blockNames.begin());
    record.m_blockNames.push_back(name);
    return int(record.m_blockNames.size()) - 1;
}

}  // namespace

CDXF_EXPORT BuildDxfExport(const CString& name, const std::vector<CRoom>& rooms,
                           const std::vector<ChosenModel>& chosen)
{
    CDXF_EXPORT record;
    record.m_name = name;
    for (const ChosenModel& c : chosen) {
        if (c.room < 0 || c.room >= int(rooms.size())) continue;
        const CRoom& room = rooms[size_t(c.room)];
        if (c.model < 1 || c.model > int(room.m_models.size())) continue;
        std::vector<CP3D> points;
        for (const LuminairePlacement& p : room.m_placements) {
            if (p.modelNumber == c.model) points.emplace_back(p.position.x, p.position.y, p.position.z);
        }
        // Must stay ahead of BlockIndex, which would register the name.
        if (points.empty()) continue;
        // A copy, because MakeUpper changes the string in place.
        CString block = room.m_models[size_t(c.model - 1)].MODELO;
        const int index = BlockIndex(record, block.MakeUpper());
        for (const CP3D& p : points) record.m_inserts.push_back({p, index});
    }
    return record;
}
