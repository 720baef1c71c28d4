// Fixtures of the updater tests: throwaway folders and keys, a loopback HTTP
// server, and an observer that records what a run reports.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "updater/package_signature.h"
#include "updater/update_observer.h"

namespace pvtest {

// A fresh folder below /tmp, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// Relative paths of everything below a folder, sorted.
std::vector<std::string> ListTree(const std::string& folder);

// An Ed25519 key pair made for one test program run.
struct KeyPair {
    std::string privatePem;
    std::string publicPem;
    pv::update::PublicKey raw{};
};
KeyPair MakeKeyPair();

// http_server.py over a folder on 127.0.0.1, for at most `seconds`.
class TestServer {
public:
    explicit TestServer(const std::string& root, double seconds = 60);
    ~TestServer();
    bool Running() const { return m_port > 0; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Names requested so far, in order.
    std::vector<std::string> Requests() const;
    // The Cache-Control header of each request, in order.
    std::vector<std::string> CacheHeaders() const;
    // Mode 404, 500, cut or stall for one file name.
    void SetFault(const std::string& name, const std::string& mode);

private:
    std::string m_root;
    std::string m_log;
    pid_t m_pid = -1;
    int m_port = 0;
    std::vector<std::pair<std::string, std::string>> m_faults;
};

// A port on 127.0.0.1 where nothing listens.
int UnusedPort();

struct RecordingObserver : pv::update::UpdateObserver {
    std::vector<std::string> log;
    std::vector<std::string> steps;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> stepsPerRange;

    void Log(const CString& line) override { log.push_back(line.str()); }
    void SetStepText(const CString& text) override { steps.push_back(text.str()); }
    void SetProgressRange(int lower, int upper) override
    {
        ranges.emplace_back(lower, upper);
        stepsPerRange.push_back(0);
    }
    void StepProgress() override
    {
        if (!stepsPerRange.empty()) ++stepsPerRange.back();
    }
};

}  // namespace pvtest
