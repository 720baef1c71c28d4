// One update run: brings the program folder from the installed revision to the
// newest one on the update server.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "updater/downloader.h"
#include "updater/package_files.h"
#include "updater/package_signature.h"
#include "updater/update_observer.h"
#include "updater/updater_texts.h"

class CFile;

namespace pv::update {

enum UpdateResult {
    kUpdateDone = 0,
    kUpdateFileError = 1,
    kUpdateDownloadError = 2,
    kUpdateNothingNew = 3,
    kUpdatePackageError = 4,
};

struct UpdateSetup {
    CString folder;  // the program folder
    CString baseUrl;
    int installedRevision = 0;
    std::vector<PublicKey> keys;
    DownloadOptions download;
};

class UpdateRun {
public:
    UpdateRun(const UpdateSetup& setup, const UpdaterTexts& texts, UpdateObserver& observer);

    // One of UpdateResult.
    int DoUpdate();
    // kUpdateDone when the whole file was stored at the program path `path`;
    // kUpdateFileError when it could not be written there, else kUpdateDownloadError.
    int DownloadFile(const CString& url, const CString& path, long size);
    // Every folder level of a package path below the program folder.
    void MakeDirs(const CString& path);
    // Starts the program at a program path and waits until it ends.
    void RunProgram(const CString& path);

private:
    // What the verification of a revision found in its package.
    struct Package {
        int revision = 0;
        std::vector<IndexEntry> index;
        std::vector<PackageCommand> commands;
    };

    CString WorkFile(const CString& name) const;
    CString PackageFile(int revision, char kind) const;
    CString ServerUrl(const CString& name) const;
    bool LeadsInside(const CString& path) const;
    int DownloadPackages(int newest);
    int VerifyPackage(int revision, Package& package);
    int InstallPackage(const Package& package, int k, int count);
    int InstallFile(CFile& data, const IndexEntry& entry);
    void RunCommands(const Package& package);
    int WriteVersion(int newest);
    void RemoveWorkFiles();

    UpdateSetup m_setup;
    UpdaterTexts m_texts;
    UpdateObserver& m_observer;
};

}  // namespace pv::update
