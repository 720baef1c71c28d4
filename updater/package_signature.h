// The signed manifest of a revision: the revision number and the SHA-256 of its
// index, data and command files, signed with the publisher's Ed25519 key.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pv::update {

using PublicKey = std::array<uint8_t, 32>;

// Lower-case hex of the SHA-256 of some bytes; empty when the file cannot be read.
std::string Sha256Hex(const std::string& bytes);
std::string Sha256HexOfFile(const std::string& fsPath);

std::string HexEncode(const std::string& bytes);
// False on an odd length or a character that is not hex.
bool HexDecode(const std::string& hex, std::string& bytes);

std::string ManifestText(int revision, const std::string& indexHash, const std::string& dataHash,
                         const std::string& commandsHash);

// The public keys of a PEM text; false when it holds none, a malformed block or
// anything that is a private key.
bool ParsePublicKeys(const std::string& pem, std::vector<PublicKey>& keys);

// True when the hex signature (blanks and line ends around it allowed) is one of
// the keys' signature of the manifest.
bool VerifySignature(const std::vector<PublicKey>& keys, const std::string& manifest,
                     const std::string& signatureText);

}  // namespace pv::update
