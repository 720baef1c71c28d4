// The project file: properties, the DXF link with its settings, and every room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/room.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CProject;
class CZKR;

// A message for the user: before, language text number text, after. Text 0: none.
struct ProjectFileMessage {
    int text = 0;
    CString before;
    CString after;
};

// Everything a project file holds, read before anything in memory changes.
struct ProjectFileContent {
    CString properties[9];  // CProject::Property order
    CString dxfPath;
    std::vector<BYTE> layerFlags;
    int dxfUnits = 0;
    int dxfSetting = 0;
    std::vector<CRoom> rooms;
};

// Results of reading a project file.
enum ProjectFileResult {
    kProjectFileOk = 0,
    kProjectFileCannotOpen = 1,
    kProjectFileWrongMagic = 2,
    kProjectFileMissingMesh = 3,
    kProjectFileDamaged = 4,  // it ends early, or holds a count or length that cannot be
};

// The file's bytes for a project and its rooms.
std::string ProjectFileBytes(const CProject& project, const std::vector<CRoom>& rooms);
// Parses a whole file: 0, 2 (not beginning with "QZM") or 4; out holds the
// rooms as read into new rooms (zoom flags clear), footprints not loaded.
int ParseProjectFile(const std::string& bytes, ProjectFileContent& out);

// 0 written; 1 the file cannot be created, 2 a write failed, 3 the old file is
// read-only: the old file stays.
int SaveProjectFile(const char* path, const CProject& project, const std::vector<CRoom>& rooms);
// 0 the file can be loaded; 1 it cannot be opened, 2 wrong magic, 3 an imported
// object's mesh file is missing, 4 damaged; message tells the user why.
int CheckProjectFile(const char* path, ProjectFileMessage& message);
// 0 loaded (message may still report a drawing that could not be read: it stays
// linked, with the layer flags the file holds, but nothing of it is shown); 1 the
// check refused the file and nothing in memory changed. layerDialog, when
// given, runs on the engine after a drawing was linked and before it is flattened.
int LoadProjectFile(const char* path, CProject& project, std::vector<CRoom>& rooms, ProjectFileMessage& message,
                    const std::function<void(CZKR&)>& layerDialog = {});
