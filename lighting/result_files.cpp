/*
 * Builds the folder and file names of a room's results and writes the whole set there. Write first
 * compares the array sizes with the counts, then creates the folder, then serialises each array in
 * memory and hands it to WriteFile. Value and flag files of a route share one name from
 * RouteResultFileName, so the two stay paired by index.
 */
#include "lighting/result_files.h"

#include "model/byte_stream.h"
#include "platform/file.h"

CString ResultFolderName(const CString& name)
{
    CString safe = name;
    bool onlyDots = true;
    for (int i = 0; i < safe.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(safe[i]);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') safe.SetAt(i, '_');
        // Tested after the replacement, so a separator counts as an underscore here. "." and ".."
        // would name the folder itself or its parent: ".." becomes "__", while "Hall/2" becomes
        // "Hall_2".
        if (safe[i] != '.') onlyDots = false;
    }
    if (onlyDots) safe = CString('_', safe.GetLength() > 0 ? safe.GetLength() : 1);
    return safe;
}

CString RoomResultFolder(const CString& programFolder, const char* top, const CString& projectName,
                         const CString& roomName)
{
    return programFolder + "\\" + top + "\\" + ResultFolderName(projectName) + "\\" + ResultFolderName(roomName);
}

CString RouteResultFileName(int index)
{
    CString name;
    name.Format("R%05d.dat", index);
    return name;
}

namespace {

std::string Doubles(const std::vector<double>& values)
{
    ByteWriter out;
    for (double v : values) out.Double(v);
    return out.Bytes();
}

std::string Bytes(const std::vector<BYTE>& flags) { return std::string(flags.begin(), flags.end()); }

bool WriteFile(const CString& path, const std::string& bytes)
{
    return pv::ReplaceFileBytes(pv::ResolvePath(path), bytes) == pv::kReplaced;
}

}  // namespace

bool RoomResultFiles::Write(const CString& folder,
                            const std::function<bool(const char* path)>& writeRoomRecord) const
{
    // A negative count would turn into a huge size_t, so it is taken as 0 here and refused by the
    // next test.
    const size_t n = size_t(gridPoints < 0 ? 0 : gridPoints), m = size_t(routePoints < 0 ? 0 : routePoints);
    if (gridPoints < 0 || routePoints < 0 || gridValues.size() != n * n || gridFlags.size() != n * n ||
        routeValues.size() != routeFlags.size() || controlValues.size() != controlFlags.size())
        return false;
    // The outer sizes were found equal above, so routeFlags[r] exists for every r.
    for (size_t r = 0; r < routeValues.size(); ++r)
        if (routeValues[r].size() != m || routeFlags[r].size() != m) return false;
    if (!pv::CreateDirectories(folder)) return false;

    const CString base = folder + "\\";
    ByteWriter counts;
    counts.Int(gridPoints);
    counts.Int(routePoints);
    // K comes from the array itself, unlike N and M. The number of routes is not among these
    // counts.
    counts.Int(int(controlValues.size()));
    bool ok = WriteFile(base + "puntos.dat", counts.Bytes());
    // The call stands to the left of && so that it runs even after an earlier failure; with ok
    // first, one failed file would skip the rest.
    ok = writeRoomRecord(base + "pro.dat") && ok;
    ok = WriteFile(base + "recinto.dat", Doubles(gridValues)) && ok;
    for (size_t r = 0; r < routeValues.size(); ++r)
        ok = WriteFile(base + RouteResultFileName(int(r)), Doubles(routeValues[r])) && ok;
    ok = WriteFile(base + "info.dat", Doubles(controlValues)) && ok;
    ok = WriteFile(base + "Frecinto.dat", Bytes(gridFlags)) && ok;
    for (size_t r = 0; r < routeFlags.size(); ++r)
        ok = WriteFile(base + "F" + RouteResultFileName(int(r)), Bytes(routeFlags[r])) && ok;
    ok = WriteFile(base + "Finfo.dat", Bytes(controlFlags)) && ok;
    return ok;
}
