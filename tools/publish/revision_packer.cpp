/*
 * Turns a folder into the five parts of a signed revision and writes them out as files.
 * CollectFolder reads the folder into a sorted list, PackRevision compresses each entry and builds
 * the index, data, commands and sizes, then has SignManifest sign a text made from the hashes of
 * the first three. WriteRevision stores the finished parts, so it has to come last. Failures are
 * reported by returning false with a message in error.
 */
#include "tools/publish/revision_packer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zlib.h>

#include "platform/file.h"
#include "updater/package_signature.h"

namespace pv::publish {

namespace {

constexpr uint32_t kLargestSize = 99999999;  // what 8 digits hold

// Pads the revision to three digits, so revision 7 and kind n give dat007n.txt.
std::string FileName(int revision, char kind)
{
    char name[32];
    std::snprintf(name, sizeof name, "dat%03d%c.txt", revision, kind);
    return name;
}

bool ReadAll(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A stream that never opened yields no bytes without going bad, so is_open is what tells an
    // unreadable file from an empty one.
    return !in.bad() && in.is_open();
}

}  // namespace

bool CollectFolder(const std::string& fsFolder, std::vector<PackageInput>& files, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    files.clear();
    for (fs::recursive_directory_iterator it(fsFolder, ec), end; !ec && it != end; it.increment(ec)) {
        // Directories are walked into but get no entry of their own, so an empty folder leaves no
        // trace in the revision.
        if (!it->is_regular_file()) continue;
        // Stored paths are relative to the folder and use backslashes: sub/a.txt becomes
        // sub\a.txt.
        CString path = pv::FromFileSystem(fs::relative(it->path(), fsFolder).generic_string());
        path.Replace('/', '\\');
        PackageInput file{path, {}};
        if (!ReadAll(it->path(), file.bytes)) {
            error = "cannot read " + it->path().string();
            return false;
        }
        files.push_back(std::move(file));
    }
    // The loop ends on a listing error as well as at the end of the tree, so ec has to be tested
    // before the list counts as complete.
    if (ec) {
        error = "cannot list " + fsFolder + ": " + ec.message();
        return false;
    }
    // Directory listing order is unspecified; sorting by path gives the index and data a
    // repeatable order.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return true;
}

bool SignManifest(const std::string& manifest, const std::string& privateKeyPem, std::string& signature,
                  std::string& error)
{
    // The memory BIO reads straight from privateKeyPem without copying it, so the string must
    // outlive bio.
    std::unique_ptr<BIO, int (*)(BIO*)> bio(BIO_new_mem_buf(privateKeyPem.data(), int(privateKeyPem.size())),
                                             &BIO_free);
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(
        bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    // A null key covers both a failed BIO and text that doesn't parse; keys of other types are
    // refused too.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519) {
        error = "the key is not an Ed25519 private key in PEM form";
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // An Ed25519 signature is exactly 64 bytes.
    unsigned char raw[64];
    size_t length = sizeof raw;
    // The digest argument stays null because Ed25519 does its own hashing; it also needs the
    // one-shot EVP_DigestSign rather than update calls.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), raw, &length, reinterpret_cast<const unsigned char*>(manifest.data()),
                       manifest.size()) != 1) {
        error = "signing failed";
        return false;
    }
    signature = pv::update::HexEncode(std::string(reinterpret_cast<char*>(raw), length)) + "\n";
    return true;
}

bool PackRevision(int revision, const std::vector<PackageInput>& files, const std::string& commands,
                  const std::string& privateKeyPem, PackedRevision& packed, std::string& error)
{
    // Keeps the number within the three digits that FileName pads to.
    if (revision < 0 || revision > 999) {
        error = "the revision must be 0 to 999";
        return false;
    }
    packed = PackedRevision();
    packed.index = std::to_string(files.size()) + "\r\n";
    for (const PackageInput& file : files) {
        // compressBound gives the worst case, so the buffer is large enough for data that doesn't
        // shrink. compress2 then overwrites length with the size really used.
        uLongf length = compressBound(uLong(file.bytes.size()));
        std::string stream(length, '\0');
        // An opening parenthesis separates the path from its sizes in the index line, so a path
        // can't contain one. Both the plain and the compressed size must fit the 8-digit fields.
        if (file.path.Find('(') >= 0 || file.bytes.size() > kLargestSize ||
            compress2(reinterpret_cast<Bytef*>(stream.data()), &length,
                      reinterpret_cast<const Bytef*>(file.bytes.data()), uLong(file.bytes.size()),
                      Z_BEST_COMPRESSION) != Z_OK ||
            length > kLargestSize) {
            error = std::string("cannot pack ") + file.path.c_str();
            return false;
        }
        stream.resize(length);
        char sizes[32];
        // Compressed size first, then original size, with no closing parenthesis. A 5-byte a.txt
        // that packs to 13 bytes gives a.txt(00000013,00000005 and a line break.
        std::snprintf(sizes, sizeof sizes, "(%08lu,%08lu\r\n", static_cast<unsigned long>(length),
                      static_cast<unsigned long>(file.bytes.size()));
        packed.index += file.path.str() + sizes;
        // Streams are joined without separators, so a file's data starts at the sum of the
        // compressed sizes listed before it. Index and data must keep the same order.
        packed.data += stream;
    }
    packed.commands = commands;
    char sizes[32];
    // Byte counts of index, data and commands, run together: 120, 4500 and 0 give
    // 000001200000450000000000.
    std::snprintf(sizes, sizeof sizes, "%08zu%08zu%08zu", packed.index.size(), packed.data.size(),
                  packed.commands.size());
    packed.sizes = sizes;
    using namespace pv::update;
    // The hashes cover the final bytes, so any change to these three parts must happen before this
    // point.
    const std::string manifest =
        ManifestText(revision, Sha256Hex(packed.index), Sha256Hex(packed.data), Sha256Hex(packed.commands));
    return SignManifest(manifest, privateKeyPem, packed.signature, error);
}

bool WriteRevision(const std::string& fsFolder, int revision, const PackedRevision& packed, std::string& error)
{
    // Pairs each file letter with its part; the pointers refer into packed, so nothing is copied.
    const std::pair<char, const std::string*> parts[] = {{'n', &packed.index},
                                                          {'d', &packed.data},
                                                          {'e', &packed.commands},
                                                          {'t', &packed.sizes},
                                                          {'s', &packed.signature}};
    for (const auto& [kind, bytes] : parts) {
        const std::string path = fsFolder + "/" + FileName(revision, kind);
        // Binary mode keeps the index's line breaks and the compressed bytes unchanged, and trunc
        // replaces an earlier file of the same name.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), std::streamsize(bytes->size()));
        // Closing flushes buffered bytes, so a late write failure shows in the test below, as does
        // a failed open.
        out.close();
        if (!out) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

}  // namespace pv::publish
