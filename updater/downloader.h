// Fetches one file over http or https into a local file, in blocks of 4096 bytes.
#pragma once

#include <string>

#include "updater/update_observer.h"

namespace pv::update {

struct DownloadOptions {
    long connectTimeoutMs = 1000;
    int connectRetries = 3;
    // A transfer slower than one byte a second for this long is given up.
    long stallSeconds = 30;
};

constexpr int kDownloadBlock = 4096;

enum DownloadResult {
    kDownloadFailed = 0,     // no reply, an error reply or a broken transfer
    kDownloaded = 1,         // the whole body of a 2xx reply is stored
    kDownloadNotStored = 2,  // the local file could not be created or written
};

// One of DownloadResult.
// With a size other than -1 the bar gets ceil(size / 4096) steps and is stepped
// after every block read, the last, empty read included.
int DownloadToFile(const std::string& url, const std::string& fsPath, long size,
                   const DownloadOptions& options, UpdateObserver* progress);

}  // namespace pv::update
