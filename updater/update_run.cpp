/*
 * Updates the program folder in separate phases: read the newest revision number, download the
 * packages, verify them, install them, run their commands, record the new revision and delete the
 * work files. DoUpdate drives the phases and returns early when a step reports anything but
 * kUpdateDone. No program file is replaced until all pending packages have passed verification,
 * and a Package carries the verified index and commands on to the later phases. Between the phases
 * the downloads sit in the "act" folder below the program folder.
 */
#include "updater/update_run.h"

#include <sys/stat.h>
#include <zlib.h>

#include "platform/file.h"
#include "updater/local_files.h"
#include "updater/program_runner.h"

namespace pv::update {

UpdateRun::UpdateRun(const UpdateSetup& setup, const UpdaterTexts& texts, UpdateObserver& observer)
    : m_setup(setup), m_texts(texts), m_observer(observer)
{
}

CString UpdateRun::WorkFile(const CString& name) const { return m_setup.folder + "\\act\\" + name; }

// The revision is padded to three digits: revision 7 with kind 'n' gives "dat007n.txt". The same
// name is used on the server and in the work folder.
CString UpdateRun::PackageFile(int revision, char kind) const
{
    CString name;
    name.Format("dat%03d%c.txt", revision, kind);
    return name;
}

CString UpdateRun::ServerUrl(const CString& name) const { return m_setup.baseUrl + "/" + name; }

// A path has to pass twice: as it is written, and again once it has been joined to the program
// folder and resolved.
bool UpdateRun::LeadsInside(const CString& path) const
{
    return IsSafePackagePath(path) &&
           LiesInside(pv::ResolvePath(m_setup.folder), pv::ResolvePath(m_setup.folder + "\\" + path));
}

// Callers pass -1 as the size for files whose length no sizes file gives: "last.txt", the sizes
// files themselves and the signatures.
int UpdateRun::DownloadFile(const CString& url, const CString& path, long size)
{
    switch (DownloadToFile(url.str(), pv::ResolvePath(path), size, m_setup.download, &m_observer)) {
    case kDownloaded: return kUpdateDone;
    case kDownloadNotStored: return kUpdateFileError;
    default: return kUpdateDownloadError;
    }
}

// Creates the folder in front of each separator, outermost first, so that a parent exists before
// its child: "a\b\c.txt" gives "a" and then "a\b". The part after the last separator is taken as
// the file name.
void UpdateRun::MakeDirs(const CString& path)
{
    for (int p = 0; p < path.GetLength(); ++p)
        if (path[p] == '\\' || path[p] == '/') pv::CreateDirectory(m_setup.folder + "\\" + path.Left(p));
}

void UpdateRun::RunProgram(const CString& path)
{
    RunAndWait(pv::ResolvePath(path), pv::ResolvePath(m_setup.folder));
}

int UpdateRun::DoUpdate()
{
    m_observer.Log(m_texts[3]);
    if (const int result = DownloadFile(ServerUrl("last.txt"), WorkFile("last.txt"), -1); result != kUpdateDone)
        return result;
    std::string last;
    if (!ReadFileBytes(WorkFile("last.txt"), last, 3)) return kUpdateFileError;
    const int installed = m_setup.installedRevision;
    const int newest = ParseLeadingNumber(last, 3);
    // Stopping here also when the installed revision is the higher one keeps a run from going
    // backwards, and makes the count below at least 1.
    if (installed >= newest) return kUpdateNothingNew;

    CString line;
    line.Format("%d ", newest - installed);
    m_observer.Log(line + m_texts[4]);
    if (const int result = DownloadPackages(newest); result != kUpdateDone) return result;

    // Slot 0 belongs to revision installed + 1. With 12 installed and 15 the newest there are
    // three slots, and revisions 13, 14 and 15 fill 0, 1 and 2.
    std::vector<Package> packages(size_t(newest - installed));
    for (int r = installed + 1; r <= newest; ++r)
        if (const int result = VerifyPackage(r, packages[size_t(r - installed - 1)]); result != kUpdateDone)
            return result;

    m_observer.SetStepText(m_texts[8]);
    // Revisions go in ascending order, so a file that several packages contain ends up as the
    // newest of them has it.
    for (const Package& package : packages)
        if (const int result = InstallPackage(package, package.revision - installed, newest - installed);
            result != kUpdateDone)
            return result;
    // Commands wait until all revisions are in place, so the programs they start find the files of
    // the newest one.
    for (const Package& package : packages) RunCommands(package);
    // The number is written only after installing and running the commands. A run that stops
    // earlier leaves the old number, and the next one covers the same revisions again.
    if (const int result = WriteVersion(newest); result != kUpdateDone) return result;

    m_observer.SetStepText("");
    m_observer.Log(m_texts[9]);
    m_observer.Log("");
    RemoveWorkFiles();
    m_observer.Log(m_texts[10]);
    return kUpdateDone;
}

int UpdateRun::DownloadPackages(int newest)
{
    const int installed = m_setup.installedRevision;
    // The sizes files of all pending revisions come first, so a revision whose sizes file cannot
    // be fetched ends the run before the package parts are downloaded.
    for (int r = installed + 1; r <= newest; ++r)
        if (const int result = DownloadFile(ServerUrl(PackageFile(r, 't')), WorkFile(PackageFile(r, 't')), -1);
            result != kUpdateDone)
            return result;
    for (int r = installed + 1; r <= newest; ++r) {
        CString line;
        line.Format("%d/%d", r - installed, newest - installed);
        m_observer.Log(m_texts[5] + line);
        std::string sizesFile;
        if (!ReadFileBytes(WorkFile(PackageFile(r, 't')), sizesFile, 24)) return kUpdateFileError;
        const PackageSizes sizes = ParseSizesFile(sizesFile);
        // The signature has no listed size and no step text of its own; the null step leaves "
        // 3/3" on display while it is fetched.
        const struct {
            char kind;
            long size;
            const char* step;
        } parts[] = {{'n', sizes.n, " 1/3"}, {'d', sizes.d, " 2/3"}, {'e', sizes.e, " 3/3"}, {'s', -1, nullptr}};
        for (const auto& part : parts) {
            if (part.step) m_observer.SetStepText(m_texts[6] + part.step);
            const CString name = PackageFile(r, part.kind);
            if (const int result = DownloadFile(ServerUrl(name), WorkFile(name), part.size); result != kUpdateDone)
                return result;
        }
        m_observer.Log(m_texts[7]);
    }
    return kUpdateDone;
}

// Hashes the files as they were downloaded and checks the signature over the manifest before
// parsing the index or the commands. On failure the package may be partly filled, so callers must
// use it only after kUpdateDone.
int UpdateRun::VerifyPackage(int revision, Package& package)
{
    package.revision = revision;
    std::string index, commands, signature;
    if (!ReadFileBytes(WorkFile(PackageFile(revision, 'n')), index) ||
        !ReadFileBytes(WorkFile(PackageFile(revision, 'e')), commands) ||
        !ReadFileBytes(WorkFile(PackageFile(revision, 's')), signature, 4096))
        return kUpdateFileError;
    const CString dataPath = WorkFile(PackageFile(revision, 'd'));
    const std::string dataHash = Sha256HexOfFile(pv::ResolvePath(dataPath));
    CFileStatus dataStatus;
    if (dataHash.empty() || !CFile::GetStatus(dataPath, dataStatus)) return kUpdateFileError;
    const std::string manifest = ManifestText(revision, Sha256Hex(index), dataHash, Sha256Hex(commands));
    if (!VerifySignature(m_setup.keys, manifest, signature)) return kUpdatePackageError;

    if (!ParseIndex(index, package.index)) return kUpdatePackageError;
    // The data file must be exactly as long as its packed entries together, because InstallFile
    // finds each one by position alone: entries of 100 and 250 bytes need a file of 350.
    int64_t packedTotal = 0;
    for (const IndexEntry& entry : package.index) {
        if (!LeadsInside(entry.path)) return kUpdatePackageError;
        packedTotal += entry.packedSize;
    }
    if (packedTotal != dataStatus.m_size) return kUpdatePackageError;
    package.commands = ParseCommands(commands);
    // An 'R' path is joined to the program folder when it runs, so it must lead inside it. A 'W'
    // path is expanded from the environment instead and is not tied to that folder.
    for (const PackageCommand& command : package.commands)
        if (command.kind == 'R' && !LeadsInside(command.path)) return kUpdatePackageError;
    return kUpdateDone;
}

int UpdateRun::InstallPackage(const Package& package, int k, int count)
{
    CString line;
    line.Format(kInstallingLine, k, count);
    m_observer.Log(line);
    // One open file serves the whole index: each InstallFile call reads on from where the one
    // before stopped, so the entries must be taken in index order.
    CFile data;
    if (!data.Open(WorkFile(PackageFile(package.revision, 'd')), CFile::modeRead | CFile::typeBinary))
        return kUpdateFileError;
    m_observer.SetProgressRange(0, int(package.index.size()));
    for (const IndexEntry& entry : package.index) {
        if (const int result = InstallFile(data, entry); result != kUpdateDone) return result;
        m_observer.StepProgress();
    }
    m_observer.Log(m_texts[7]);
    return kUpdateDone;
}

// The entry is unpacked and checked in memory before the target is replaced, so a damaged entry
// leaves the existing file untouched.
int UpdateRun::InstallFile(CFile& data, const IndexEntry& entry)
{
    MakeDirs(entry.path);
    std::string packed(entry.packedSize, '\0');
    if (data.Read(packed.data(), entry.packedSize) != entry.packedSize) return kUpdatePackageError;
    std::string unpacked(entry.unpackedSize, '\0');
    // Both lengths work in two directions: they go in as buffer sizes and come back as the bytes
    // written and the bytes consumed.
    uLongf unpackedLength = entry.unpackedSize;
    uLong packedLength = entry.packedSize;
    const int rc = uncompress2(reinterpret_cast<Bytef*>(unpacked.data()), &unpackedLength,
                               reinterpret_cast<const Bytef*>(packed.data()), &packedLength);
    // Z_OK alone is not enough: zlib also returns it when the stream yields less than the buffer
    // holds or ends before the packed bytes do.
    if (rc != Z_OK || unpackedLength != entry.unpackedSize || packedLength != entry.packedSize)
        return kUpdatePackageError;
    const std::string target = pv::ResolvePath(m_setup.folder + "\\" + entry.path);
    if (pv::ReplaceFileBytes(target, unpacked) != pv::kReplaced) return kUpdateFileError;
    return kUpdateDone;
}

// Programs run one after another, each waited for, and their outcome does not stop the update.
void UpdateRun::RunCommands(const Package& package)
{
    for (const PackageCommand& command : package.commands) {
        if (command.kind == 'W') {
            RunProgram(ExpandEnvironment(command.path));
            continue;
        }
        // Packages carry no mode bits: a program they name becomes executable.
        const CString path = m_setup.folder + "\\" + command.path;
        const std::string fsPath = pv::ResolvePath(path);
        struct stat st {};
        // Each read bit is copied to the execute bit two places below it: for mode 0644, 0444
        // shifted by 2 is 0111, which gives 0755. Folders and missing files are passed over.
        if (::stat(fsPath.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::chmod(fsPath.c_str(), (st.st_mode & 07777) | ((st.st_mode & 0444) >> 2));
        RunProgram(path);
    }
}

int UpdateRun::WriteVersion(int newest)
{
    const CString path = m_setup.folder + "\\ver.dat";
    std::string version;
    if (!ReadFileBytes(path, version) ||
        pv::ReplaceFileBytes(pv::ResolvePath(path), ReplaceRevisionLine(version, newest)) != pv::kReplaced)
        return kUpdateFileError;
    return kUpdateDone;
}

// Only a completed run gets here; one that fails leaves its downloads in "act". The pattern fits
// because the work files all end in ".txt".
void UpdateRun::RemoveWorkFiles()
{
    const CString act = m_setup.folder + "\\act";
    for (const CString& name : pv::FindFiles(act, "*.txt")) CFile::Remove(act + "\\" + name);
}

}  // namespace pv::update
