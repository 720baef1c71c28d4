/*
 * Downloads a URL through libcurl into a local file, trying again when no connection came about.
 * Each attempt in DownloadToFile has its own BlockWriter; Fetch gives it to curl, which pushes the
 * body through WriteBody into Add, and full blocks go to disk. Finish must follow a successful
 * transfer to write the remainder and close the file. The file is opened only at the first write,
 * so an attempt that fails before that leaves an existing file as it was.
 */
#include "updater/downloader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace pv::update {

namespace {

// The body as it arrives, written out in whole blocks.
class BlockWriter {
public:
    BlockWriter(const std::string& fsPath, UpdateObserver* progress) : m_path(fsPath), m_progress(progress) {}
    ~BlockWriter()
    {
        if (m_file) std::fclose(m_file);
    }

    bool Add(const char* data, size_t size)
    {
        while (size > 0) {
            // curl's pieces need not match the block size. With 4000 bytes held, a piece of 5000
            // fills the block with 96, writes a second block of 4096 and keeps 808.
            const size_t take = std::min(size, m_block.size() - m_used);
            std::copy(data, data + take, m_block.begin() + long(m_used));
            m_used += take;
            data += take;
            size -= take;
            if (m_used == m_block.size() && !Flush()) return false;
        }
        return true;
    }

    // The rest of the body and the final empty read.
    bool Finish()
    {
        if (m_used > 0 && !Flush()) return false;
        // A body without bytes has never reached Flush, so the empty file is created here.
        if (!Open()) return false;
        if (m_progress) m_progress->StepProgress();
        // fclose writes out what the C library still buffers, so a full disk may show only now.
        // Clearing m_file keeps the destructor from closing it again.
        const bool ok = std::fclose(m_file) == 0;
        m_file = nullptr;
        m_writeFailed = !ok;
        return ok;
    }

    // True when the local file could not be created or written.
    bool WriteFailed() const { return m_writeFailed; }

private:
    bool Open()
    {
        if (!m_file) m_file = std::fopen(m_path.c_str(), "wb");
        m_writeFailed = m_file == nullptr;
        return m_file != nullptr;
    }

    bool Flush()
    {
        if (!Open()) return false;
        if (std::fwrite(m_block.data(), 1, m_used, m_file) != m_used) {
            m_writeFailed = true;
            return false;
        }
        m_used = 0;
        if (m_progress) m_progress->StepProgress();
        return true;
    }

    std::string m_path;
    UpdateObserver* m_progress;
    FILE* m_file = nullptr;
    std::array<char, kDownloadBlock> m_block{};
    size_t m_used = 0;
    bool m_writeFailed = false;
};

size_t WriteBody(char* data, size_t, size_t size, void* writer)
{
    // Any count other than size makes curl break off the transfer.
    return static_cast<BlockWriter*>(writer)->Add(data, size) ? size : 0;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// One attempt; `connected` tells whether the server answered at all.
bool Fetch(const std::string& url, const DownloadOptions& options, BlockWriter& writer, bool& connected)
{
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    std::unique_ptr<curl_slist, CurlDeleter> headers(
        curl_slist_append(curl_slist_append(nullptr, "Cache-Control: no-cache"), "Pragma: no-cache"));
    if (!curl || !headers) return false;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // With this, the body of a reply of 400 or above does not end up in the local file.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "PalvendoUpdater");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &writer);
    const CURLcode result = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // Without a status, a failed connection or a timeout leaves this false and permits another
    // attempt; other transfer errors end the retries.
    connected = status != 0 || (result != CURLE_COULDNT_CONNECT && result != CURLE_OPERATION_TIMEDOUT);
    return result == CURLE_OK && status >= 200 && status < 300;
}

}  // namespace

int DownloadToFile(const std::string& url, const std::string& fsPath, long size,
                   const DownloadOptions& options, UpdateObserver* progress)
{
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    UpdateObserver* bar = size == -1 ? nullptr : progress;
    // Rounds up: 10000 bytes give 3 steps.
    if (bar) bar->SetProgressRange(0, int((size + kDownloadBlock - 1) / kDownloadBlock));
    // The first try is not a retry, so connectRetries = 3 allows four attempts.
    for (int attempt = 0; attempt <= options.connectRetries; ++attempt) {
        BlockWriter writer(fsPath, bar);
        bool connected = false;
        const bool fetched = Fetch(url, options, writer, connected);
        if (fetched && writer.Finish()) return kDownloaded;
        // This is tested before connected, because a failed local write also breaks off a transfer
        // whose server did answer.
        if (writer.WriteFailed()) return kDownloadNotStored;
        if (connected) return kDownloadFailed;
    }
    return kDownloadFailed;
}

}  // namespace pv::update
