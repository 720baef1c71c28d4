/*
 * Hashes package files with SHA-256 and checks an Ed25519 signature over a manifest of those
 * hashes, using OpenSSL. The hex digests go into ManifestText, and VerifySignature tests the
 * resulting text against the keys that ParsePublicKeys has read. Failures come back as false or an
 * empty string, so callers must test a digest before using it.
 */
#include "updater/package_signature.h"

#include <cstdio>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace pv::update {

namespace {

// One deleter with an overload per OpenSSL type lets Owned release each object on every return
// path.
struct EvpDeleter {
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};
template <class T> using Owned = std::unique_ptr<T, EvpDeleter>;

std::string Trim(const std::string& s)
{
    const char* blanks = " \t\r\n";
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

}  // namespace

std::string HexEncode(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

bool HexDecode(const std::string& hex, std::string& bytes)
{
    auto value = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Two digits make one byte, so an odd length cannot be decoded; "4a" gives 0x4A. A bad digit
    // further on leaves the bytes decoded before it in the output.
    if (hex.size() % 2) return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = value(hex[i]), lo = value(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes += char(hi * 16 + lo);
    }
    return true;
}

std::string Sha256Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr)) return std::string();
    return HexEncode(std::string(reinterpret_cast<char*>(digest), length));
}

std::string Sha256HexOfFile(const std::string& fsPath)
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(fsPath.c_str(), "rb"), &std::fclose);
    Owned<EVP_MD_CTX> ctx(EVP_MD_CTX_new());
    if (!f || !ctx || !EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr)) return std::string();
    char block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, f.get())) > 0)
        if (!EVP_DigestUpdate(ctx.get(), block, n)) return std::string();
    // fread returns 0 both at the end and on an error. Without this test, a partly read file would
    // get the digest of its first part.
    if (std::ferror(f.get())) return std::string();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_DigestFinal_ex(ctx.get(), digest, &length)) return std::string();
    return HexEncode(std::string(reinterpret_cast<char*>(digest), length));
}

std::string ManifestText(int revision, const std::string& indexHash, const std::string& dataHash,
                         const std::string& commandsHash)
{
    char line[32];
    std::snprintf(line, sizeof line, "revision %03d\n", revision);
    // The signature covers these exact bytes, so a change of spacing, order or line ends would
    // invalidate existing signatures. Revision 42 appears as "revision 042".
    return "PALVENDO-UPDATE 1\n" + std::string(line) + "n " + indexHash + "\nd " + dataHash + "\ne " +
           commandsHash + "\n";
}

bool ParsePublicKeys(const std::string& pem, std::vector<PublicKey>& keys)
{
    keys.clear();
    if (pem.find("PRIVATE KEY") != std::string::npos) return false;
    Owned<BIO> bio(BIO_new_mem_buf(pem.data(), int(pem.size())));
    if (!bio) return false;
    for (;;) {
        Owned<EVP_PKEY> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
        if (!key) break;
        PublicKey raw{};
        size_t length = raw.size();
        if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519 ||
            !EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &length) || length != raw.size())
            return false;
        keys.push_back(raw);
    }
    // Reading stops at the first block that yields no key, which looks the same as the end of the
    // text. Comparing the counts tells them apart: two keys and a certificate are three blocks but
    // two keys, so the list is refused.
    const size_t blocks = [&] {
        size_t count = 0;
        for (size_t at = pem.find("-----BEGIN"); at != std::string::npos; at = pem.find("-----BEGIN", at + 1))
            ++count;
        return count;
    }();
    return !keys.empty() && blocks == keys.size();
}

bool VerifySignature(const std::vector<PublicKey>& keys, const std::string& manifest,
                     const std::string& signatureText)
{
    std::string signature;
    // An Ed25519 signature has 64 bytes, thus 128 hex digits; trimming allows for a line end after
    // them.
    if (!HexDecode(Trim(signatureText), signature) || signature.size() != 64) return false;
    // One matching key is enough, and a key that cannot be set up is passed over. An empty list
    // verifies nothing.
    for (const PublicKey& raw : keys) {
        Owned<EVP_PKEY> key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()));
        Owned<EVP_MD_CTX> ctx(EVP_MD_CTX_new());
        // The digest argument is null because Ed25519 does its own hashing and takes the whole
        // manifest in a single call.
        if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) continue;
        if (EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                             signature.size(), reinterpret_cast<const unsigned char*>(manifest.data()),
                             manifest.size()) == 1)
            return true;
    }
    return false;
}

}  // namespace pv::update
