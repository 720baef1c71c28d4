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

// 1 when the whole body of a successful (2xx) reply was stored at fsPath, else 0.
// With a size other than -1 the bar gets ceil(size / 4096) steps and is stepped
// after every block read, the last, empty read included.
int DownloadToFile(const std::string& url, const std::string& fsPath, long size,
                   const DownloadOptions& options, UpdateObserver* progress);

}  // namespace pv::update
