/*
 * Follows a manifest from its text through signing to verification, with Ed25519 keys made during
 * the run. ManifestText and Sha256Hex build the text, SignManifest signs it with a private PEM
 * key, and VerifySignature checks the hex signature against a list of raw public keys.
 * ParsePublicKeys, which yields such a list from PEM text, is tested separately.
 */
#include <gtest/gtest.h>

#include "tests/updater/test_support.h"
#include "tools/publish/revision_packer.h"
#include "updater/package_signature.h"

using namespace pv::update;

namespace {

const pvtest::KeyPair& Publisher()
{
    // Made on the first call and shared afterwards, so signing and verifying within a test use the
    // same pair.
    static const pvtest::KeyPair pair = pvtest::MakeKeyPair();
    return pair;
}

std::string Sign(const std::string& manifest, const pvtest::KeyPair& key)
{
    std::string signature, error;
    EXPECT_TRUE(pv::publish::SignManifest(manifest, key.privatePem, signature, error)) << error;
    return signature;
}

}  // namespace

// The signature covers this exact text, so a changed label, space or line end would void
// signatures already made. The revision is padded to three digits: 41 gives 041.
TEST(Manifest, BindsTheRevisionAndTheThreeHashes)
{
    EXPECT_EQ(ManifestText(41, "aa", "bb", "cc"), "PALVENDO-UPDATE 1\nrevision 041\nn aa\nd bb\ne cc\n");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Signature, VerifiesOnlyThePublishersSignatureOfTheSameManifest)
{
    const std::string manifest = ManifestText(41, Sha256Hex("n"), Sha256Hex("d"), Sha256Hex("e"));
    const std::string good = Sign(manifest, Publisher());
    const pvtest::KeyPair other = pvtest::MakeKeyPair();
    const std::vector<PublicKey> keys = {Publisher().raw};

    EXPECT_TRUE(VerifySignature(keys, manifest, good));
    EXPECT_TRUE(VerifySignature({other.raw, Publisher().raw}, manifest, good));  // a second key is tried
    EXPECT_TRUE(VerifySignature(keys, manifest, "  " + good + "\r\n"));

    std::string flipped = good;
    // Puts a different hex digit in place, so the text keeps its length and form and only the
    // signature check itself can refuse it.
    flipped[10] = flipped[10] == '0' ? '1' : '0';
    const struct {
        const char* what;
        std::vector<PublicKey> keys;
        std::string manifest;
        std::string signature;
    } refused[] = {
        {"other revision", keys, ManifestText(42, Sha256Hex("n"), Sha256Hex("d"), Sha256Hex("e")), good},
        {"other data", keys, ManifestText(41, Sha256Hex("n"), Sha256Hex("D"), Sha256Hex("e")), good},
        {"other key", {other.raw}, manifest, good},
        {"no key", {}, manifest, good},
        {"changed signature", keys, manifest, flipped},
        {"signature of another key", keys, manifest, Sign(manifest, other)},
        {"cut signature", keys, manifest, good.substr(0, 64)},
        {"not hex", keys, manifest, std::string(128, 'z')},
        {"empty", keys, manifest, ""},
    };
    // Each row changes one argument of the accepted call, so a refusal has one cause. The cut
    // signature keeps 64 of 128 hex digits, half of its 64 bytes.
    for (const auto& c : refused) EXPECT_FALSE(VerifySignature(c.keys, c.manifest, c.signature)) << c.what;
}

// Each call replaces the list: two blocks give 2 keys, not 3. A private key or an unreadable block
// refuses the whole text, even after a good key.
TEST(PublicKeys, ReadsPublicKeysAndRefusesPrivateOnes)
{
    const pvtest::KeyPair other = pvtest::MakeKeyPair();
    std::vector<PublicKey> keys;
    ASSERT_TRUE(ParsePublicKeys(Publisher().publicPem, keys));
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], Publisher().raw);
    ASSERT_TRUE(ParsePublicKeys(Publisher().publicPem + other.publicPem, keys));
    EXPECT_EQ(keys.size(), 2u);

    EXPECT_FALSE(ParsePublicKeys(Publisher().privatePem, keys));
    EXPECT_FALSE(ParsePublicKeys(Publisher().publicPem + Publisher().privatePem, keys));
    EXPECT_FALSE(ParsePublicKeys("", keys));
    EXPECT_FALSE(ParsePublicKeys("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n", keys));
    std::string damaged = Publisher().publicPem + other.publicPem;
    // Overwrites the last four base64 characters before the second key's padding with signs
    // outside that alphabet; the first key stays whole.
    damaged.replace(damaged.rfind("-----END") - 6, 4, "!!!!");
    EXPECT_FALSE(ParsePublicKeys(damaged, keys));
}
