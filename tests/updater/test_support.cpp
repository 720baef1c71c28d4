/*
 * Gives the updater tests temporary folders, whole-file access, Ed25519 key pairs and a local HTTP
 * server run as a Python process. TestServer and its script communicate through files: the port
 * and the request log lie beside the served root, the faults inside it. Destructors delete the
 * folder and kill the server, so a server must be declared after its folder to end first.
 */
#include "tests/updater/test_support.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>

extern char** environ;

namespace fs = std::filesystem;

namespace pvtest {

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X in place. If it fails, m_path stays empty and the destructor
    // removes nothing.
    char name[] = "/tmp/pvupdXXXXXX";
    if (::mkdtemp(name)) m_path = name;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    if (!m_path.empty()) fs::remove_all(m_path, ec);
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes can be read back on
    // return.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that can't be opened gives an empty string, which the wait for the port in TestServer
// relies on.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    // Looks at a link itself, so a link with a missing target counts as existing.
    return fs::exists(fs::symlink_status(path, ec));
}

std::vector<std::string> ListTree(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().lexically_relative(folder).generic_string());
    // Directory order is unspecified; sorting makes two listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

KeyPair MakeKeyPair()
{
    KeyPair pair;
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    auto pem = [&](bool isPrivate) {
        BIO* bio = BIO_new(BIO_s_mem());
        if (isPrivate)
            PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        else
            PEM_write_bio_PUBKEY(bio, key);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        // The BIO owns `data`, so the text is copied before BIO_free.
        std::string text(data, size_t(n));
        BIO_free(bio);
        return text;
    };
    pair.privatePem = pem(true);
    pair.publicPem = pem(false);
    // Passes the buffer's size in and receives the length written, 32 bytes for Ed25519.
    size_t length = pair.raw.size();
    EVP_PKEY_get_raw_public_key(key, pair.raw.data(), &length);
    EVP_PKEY_free(key);
    return pair;
}

TestServer::TestServer(const std::string& root, double seconds) : m_root(root)
{
    const std::string portFile = root + "/../server.port";
    m_log = root + "/../server.log";
    std::error_code ec;
    // A port file left by an earlier server would end the wait below at once with its old port.
    fs::remove(portFile, ec);
    WriteFile(m_log, "");
    const std::string script = std::string(PV_SOURCE_DIR) + "/tests/updater/http_server.py";
    const std::string limit = std::to_string(seconds);
    const char* argv[] = {"/usr/bin/python3", script.c_str(), root.c_str(), portFile.c_str(),
                          m_log.c_str(), limit.c_str(), nullptr};
    if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        m_pid = -1;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls every 10 ms, for at most 20 seconds, until the port file has content.
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string port = ReadFile(portFile);
        if (!port.empty()) {
            m_port = std::atoi(port.c_str());
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TestServer::~TestServer()
{
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
}

namespace {

// An entry is two words split by white space, name then header. For "a no-cache b no-cache",
// column 0 gives a and b.
std::vector<std::string> Column(const std::string& log, int column)
{
    std::vector<std::string> values;
    std::istringstream in(log);
    std::string name, header;
    while (in >> name >> header) values.push_back(column == 0 ? name : header);
    return values;
}

}  // namespace

std::vector<std::string> TestServer::Requests() const { return Column(ReadFile(m_log), 0); }

std::vector<std::string> TestServer::CacheHeaders() const { return Column(ReadFile(m_log), 1); }

void TestServer::SetFault(const std::string& name, const std::string& mode)
{
    m_faults.emplace_back(name, mode);
    std::string text;
    // WriteFile truncates, so the whole list is written again to keep earlier faults.
    for (const auto& [n, m] : m_faults) text += n + " " + m + "\n";
    WriteFile(m_root + "/_faults", text);
}

// Port 0 in the zeroed address lets the system choose a free port; getsockname reads it back
// before the socket closes.
int UnusedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace pvtest
