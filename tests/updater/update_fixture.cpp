/*
 * Sets up the program folder and server for the updater tests, makes signed revisions and runs the
 * updater on them. Publish packs with the real packer, while PublishRaw signs index and data that
 * need not agree. Run trusts the key from Publisher alone, so a revision signed with another key
 * is refused.
 */
#include "tests/updater/update_fixture.h"

#include <cstdio>
#include <filesystem>
#include <zlib.h>

namespace pvtest {

const KeyPair& Publisher()
{
    // Made once and shared, so that the signatures and the key given to Run belong together.
    static const KeyPair pair = MakeKeyPair();
    return pair;
}

std::string Packed(const std::string& bytes)
{
    // First the worst-case size for the buffer; compress then overwrites it with the real length,
    // to which the string is cut.
    uLongf length = compressBound(uLong(bytes.size()));
    std::string out(length, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
             uLong(bytes.size()));
    out.resize(length);
    return out;
}

void UpdateFixture::SetUp()
{
    std::filesystem::create_directories(prog + "/act");
    WriteFile(prog + "/ver.dat", "040\r\n2.0\r\n1.5\r\n");
    WriteFile(www + "/_faults", "");
    server = std::make_unique<TestServer>(www);
    // A fatal failure in SetUp keeps gtest from running the test body without a server.
    ASSERT_TRUE(server->Running());
}

std::string UpdateFixture::ServerFile(int revision, char kind) const
{
    char name[32];
    // Revision 41 with kind n gives dat041n.txt.
    std::snprintf(name, sizeof name, "dat%03d%c.txt", revision, kind);
    return www + "/" + name;
}

void UpdateFixture::Publish(int revision, const std::vector<pv::publish::PackageInput>& files,
                            const std::string& commands, const KeyPair& key)
{
    pv::publish::PackedRevision packed;
    std::string error;
    ASSERT_TRUE(pv::publish::PackRevision(revision, files, commands, key.privatePem, packed, error)) << error;
    ASSERT_TRUE(pv::publish::WriteRevision(www, revision, packed, error)) << error;
}

void UpdateFixture::PublishRaw(int revision, const std::string& index, const std::string& data,
                               const std::string& commands)
{
    using namespace pv::update;
    std::string signature, error;
    // The hashes are taken from the bytes as given, so the signature is valid however wrong the
    // content is.
    const std::string manifest = ManifestText(revision, Sha256Hex(index), Sha256Hex(data), Sha256Hex(commands));
    ASSERT_TRUE(pv::publish::SignManifest(manifest, Publisher().privatePem, signature, error)) << error;
    WriteFile(ServerFile(revision, 'n'), index);
    WriteFile(ServerFile(revision, 'd'), data);
    WriteFile(ServerFile(revision, 'e'), commands);
    WriteFile(ServerFile(revision, 's'), signature);
    // The sizes file is not part of the manifest, so its content has no effect on the signature.
    WriteFile(ServerFile(revision, 't'), "000000000000000000000000");
}

int UpdateFixture::Run(int installed)
{
    pv::update::UpdateSetup setup;
    setup.folder = prog.c_str();
    setup.baseUrl = server->BaseUrl().c_str();
    setup.installedRevision = installed;
    setup.keys = {Publisher().raw};
    setup.download.stallSeconds = 2;
    pv::update::UpdateRun run(setup, texts, observer);
    return run.DoUpdate();
}

std::vector<std::string> UpdateFixture::Installed() const
{
    std::vector<std::string> names;
    // Filters by prefix, so test packages should not use other names that begin with act.
    for (const std::string& name : ListTree(prog))
        if (name.rfind("act", 0) != 0) names.push_back(name);
    return names;
}

}  // namespace pvtest
