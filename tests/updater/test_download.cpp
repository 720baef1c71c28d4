/*
 * Runs DownloadToFile against a local HTTP server that serves files written by the test. The
 * result is 1 for a stored body, 0 for a failed download and kDownloadNotStored when the server
 * answers but the body can't be written. A recording observer, passed as the last argument, shows
 * which progress range was set and how many steps it got.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/updater/test_support.h"
#include "updater/downloader.h"

using namespace pv::update;
using pvtest::Exists;
using pvtest::ReadFile;

namespace {

// The letters a to z repeat, and 4096 is no multiple of 26, so a block lost or doubled in the
// middle would break the cycle.
std::string Body(size_t size)
{
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i) s[i] = char('a' + i % 26);
    return s;
}

DownloadOptions FastOptions()
{
    DownloadOptions o;
    // Keeps the stalled transfer short, well inside the 15 seconds the fault test allows each
    // case.
    o.stallSeconds = 1;
    return o;
}

}  // namespace

// The range ends at the size divided by 4096, rounded up, and the bar steps once per read, the
// empty last one included: 8192 bytes give 0 to 2 and 3 steps. A size of -1 sets no range.
TEST(Download, StoresTheBodyAndStepsTheBarPerBlock)
{
    pvtest::TempFolder temp;
    pvtest::WriteFile(temp / "www/f10000", Body(10000));
    pvtest::WriteFile(temp / "www/f8192", Body(8192));
    pvtest::WriteFile(temp / "www/empty", "");
    pvtest::TestServer server(temp / "www");
    ASSERT_TRUE(server.Running());

    const struct {
        const char* name;
        long size;
        size_t bytes;
        std::vector<std::pair<int, int>> ranges;
        std::vector<int> steps;
    } cases[] = {
        {"f10000", 10000, 10000, {{0, 3}}, {4}},  // 4096, 4096, 1808, then the empty read
        {"f8192", 8192, 8192, {{0, 2}}, {3}},
        {"empty", 0, 0, {{0, 0}}, {1}},
        {"f10000", -1, 10000, {}, {}},  // no progress display
    };
    for (const auto& c : cases) {
        pvtest::RecordingObserver bar;
        const std::string local = temp / (std::string("got_") + c.name);
        EXPECT_EQ(DownloadToFile(server.BaseUrl() + "/" + c.name, local, c.size, FastOptions(), &bar), 1)
            << c.name;
        EXPECT_EQ(ReadFile(local), Body(c.bytes)) << c.name;
        EXPECT_EQ(bar.ranges, c.ranges) << c.name;
        EXPECT_EQ(bar.stepsPerRange, c.steps) << c.name;
    }
    for (const std::string& header : server.CacheHeaders()) EXPECT_EQ(header, "no-cache");
}

// The row with a missing local folder asks for the 404 file: the server's refusal decides, so the
// result is 0 and not kDownloadNotStored as in the next test.
TEST(Download, CountsEveryFaultAsAFailedDownload)
{
    pvtest::TempFolder temp;
    for (const char* name : {"e404", "e500", "cut", "stall"}) pvtest::WriteFile(temp / ("www/" + std::string(name)), Body(20000));
    pvtest::TestServer server(temp / "www");
    ASSERT_TRUE(server.Running());
    server.SetFault("e404", "404");
    server.SetFault("e500", "500");
    server.SetFault("cut", "cut");
    server.SetFault("stall", "stall");

    // UnusedPort has closed its socket again, so this address has no listener.
    const std::string refused = "http://127.0.0.1:" + std::to_string(pvtest::UnusedPort()) + "/x";
    const struct {
        const char* what;
        std::string url;
        std::string local;
    } cases[] = {
        {"missing file", server.BaseUrl() + "/missing", temp / "got"},
        {"404", server.BaseUrl() + "/e404", temp / "got"},
        {"500", server.BaseUrl() + "/e500", temp / "got"},
        {"cut connection", server.BaseUrl() + "/cut", temp / "got"},
        {"stalled body", server.BaseUrl() + "/stall", temp / "got"},
        {"nothing listening", refused, temp / "got"},
        {"no such local folder", server.BaseUrl() + "/e404", temp / "act/got"},
        {"other scheme", "file://" + (temp / "www/cut"), temp / "got"},
    };
    for (const auto& c : cases) {
        pvtest::RecordingObserver bar;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(DownloadToFile(c.url, c.local, 20000, FastOptions(), &bar), 0) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << c.what;
        // A broken transfer may leave a partial file, but not one of the full length.
        if (Exists(c.local)) {
            EXPECT_LT(ReadFile(c.local).size(), 20000u) << c.what;
        }
    }
}

TEST(Download, ABodyThatCannotBeStoredIsNotAFailedConnection)
{
    pvtest::TempFolder temp;
    pvtest::WriteFile(temp / "www/file", Body(20000));
    pvtest::TestServer server(temp / "www");
    ASSERT_TRUE(server.Running());
    pvtest::RecordingObserver bar;
    EXPECT_EQ(DownloadToFile(server.BaseUrl() + "/file", temp / "act/file", 20000, FastOptions(), &bar),
              kDownloadNotStored);
    EXPECT_EQ(server.Requests().size(), 1u) << "no retry once the server answered";
    // The missing folder is what makes storing fail, and the download must not create it.
    EXPECT_FALSE(Exists(temp / "act"));
}
