/*
 * Turns a project and its rooms into one byte string and back, and saves, checks and loads it as a
 * file. Loading parses everything into a separate ProjectFileContent and checks the imported
 * meshes before it touches the project. Only then are the properties, the linked drawing and the
 * rooms taken over, in that order. Writer and parser must keep the same field order.
 */
#include "model/project_file.h"

#include "model/binary_file.h"
#include "model/byte_stream.h"
#include "model/object_catalogue.h"
#include "model/project.h"
#include "model/room_record.h"

namespace {

const char kMagic[] = "QZM";

int ReadContent(const char* path, ProjectFileContent& content, ProjectFileMessage& message)
{
    std::string bytes;
    // A failed read skips parsing; otherwise the parser's code decides which message is set. On
    // success message keeps its old value.
    int code = CBinaryFile::ReadWholeFile(path, bytes) == 1 ? kProjectFileCannotOpen : ParseProjectFile(bytes, content);
    if (code == kProjectFileCannotOpen) message = ProjectFileMessage{231, "", ""};
    else if (code != kProjectFileOk) message = ProjectFileMessage{253, "", ""};
    return code;
}

// An imported object's mesh must be a regular file that opens for reading.
bool MeshFileOpens(const CString& path)
{
    if (!pv::FileExists(path)) return false;
    CFile f;
    return f.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary);
}

int CheckMeshes(const ProjectFileContent& content, ProjectFileMessage& message)
{
    for (const CRoom& room : content.rooms) {
        for (const RoomObject& o : room.m_objects) {
            // Objects with a catalogue index are not checked here; for the others, name is the
            // path of the mesh file. The first one that fails ends the check and is named in the
            // message.
            if (o.catalogueIndex >= 0 || MeshFileOpens(o.name)) continue;
            message = ProjectFileMessage{231, o.name + "\n", ""};
            return kProjectFileMissingMesh;
        }
    }
    return kProjectFileOk;
}

int Check(const char* path, ProjectFileContent& content, ProjectFileMessage& message)
{
    int code = ReadContent(path, content, message);
    return code != kProjectFileOk ? code : CheckMeshes(content, message);
}

}  // namespace

std::string ProjectFileBytes(const CProject& project, const std::vector<CRoom>& rooms)
{
    ByteWriter w;
    w.String(kMagic);
    for (int i = 0; i < CProject::kPropertyCount; i++) w.String(*project.Property(i));
    w.String(project.m_zkr.m_path);
    // The count goes before the flags because the parser sizes its vector from it; the rooms are
    // written the same way.
    w.Int(int(project.m_zkr.m_layerFlags.size()));
    for (BYTE flag : project.m_zkr.m_layerFlags) w.Byte(flag);
    w.Int(project.m_zkr.m_units);
    w.Int(project.m_zkr.m_setting);
    w.Int(int(rooms.size()));
    for (const CRoom& room : rooms) RoomRecord::Write(room, w);
    return w.Bytes();
}

// Reads in the order ProjectFileBytes writes. On failure out may be partly filled, so it is usable
// only after kProjectFileOk.
int ParseProjectFile(const std::string& bytes, ProjectFileContent& out)
{
    ByteReader r(bytes);
    CString magic;
    if (!r.String(magic) || magic != kMagic) return kProjectFileWrongMagic;
    for (CString& p : out.properties)
        if (!r.String(p)) return kProjectFileDamaged;
    int n;
    if (!r.String(out.dxfPath) || !r.Count(n, 1)) return kProjectFileDamaged;
    out.layerFlags.assign(size_t(n), 0);
    for (BYTE& flag : out.layerFlags)
        if (!r.Byte(flag)) return kProjectFileDamaged;
    if (!r.Int(out.dxfUnits) || !r.Int(out.dxfSetting)) return kProjectFileDamaged;
    if (!r.Count(n, RoomRecord::kMinBytes)) return kProjectFileDamaged;
    out.rooms.clear();
    out.rooms.reserve(size_t(n));
    for (int i = 0; i < n; i++) {
        out.rooms.emplace_back();
        if (!RoomRecord::Read(r, out.rooms.back())) return kProjectFileDamaged;
    }
    return kProjectFileOk;
}

int SaveProjectFile(const char* path, const CProject& project, const std::vector<CRoom>& rooms)
{
    return CBinaryFile::ReplaceFile(path, ProjectFileBytes(project, rooms));
}

int CheckProjectFile(const char* path, ProjectFileMessage& message)
{
    ProjectFileContent content;
    return Check(path, content, message);
}

int LoadProjectFile(const char* path, CProject& project, std::vector<CRoom>& rooms, ProjectFileMessage& message,
                    const std::function<void(CZKR&)>& layerDialog)
{
    ProjectFileContent content;
    // Nothing in project or rooms has changed up to here, so a refused file leaves both as they
    // were.
    if (Check(path, content, message) != kProjectFileOk) return 1;

    for (int i = 0; i < CProject::kPropertyCount; i++) *project.Property(i) = content.properties[i];
    project.m_dxf.Clear();
    CZKR& engine = project.m_zkr;
    bool linked = false;
    if (content.dxfPath.IsEmpty()) {
        engine.m_path.Empty();
    } else {
        linked = engine.LeeDXF(content.dxfPath) == 0;
        if (!linked)
            message = ProjectFileMessage{DxfIsBinary(content.dxfPath) ? 437 : 381, "", "\n" + content.dxfPath};
        // A drawing that cannot be read stays linked with its layer flags, so that
        // saving the project does not drop them.
        engine.m_path = content.dxfPath;
        // After a successful read the stored flags apply only if their number fits the drawing's
        // layers: 5 stored flags for a drawing that now has 7 layers are dropped, and the engine's
        // own stay.
        if (!linked || content.layerFlags.size() == engine.m_layerFlags.size()) engine.m_layerFlags = content.layerFlags;
    }
    engine.m_units = content.dxfUnits;
    engine.m_setting = content.dxfSetting;
    engine.m_language = project.m_language;
    if (linked) {
        // The dialog may change the layer flags, which the flattening reads, so it has to come
        // first.
        if (layerDialog) layerDialog(engine);
        project.BuildDxfGeometry();
    }

    ObjectCatalogue catalogue(project.m_baseFolder + "\\obj");
    // Footprints are not in the file; they are loaded while the rooms are still local, then the
    // old rooms are replaced in one move.
    for (CRoom& room : content.rooms)
        for (RoomObject& o : room.m_objects) o.LoadFootprint(catalogue);
    rooms = std::move(content.rooms);
    return 0;
}
