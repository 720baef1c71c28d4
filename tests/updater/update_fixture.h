// A program folder, an update server on 127.0.0.1 and the publisher's key.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/updater/test_support.h"
#include "tools/publish/revision_packer.h"
#include "updater/update_run.h"

namespace pvtest {

const KeyPair& Publisher();

class UpdateFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // The revision packed from the files and signed by `key`, on the server.
    void Publish(int revision, const std::vector<pv::publish::PackageInput>& files,
                 const std::string& commands = "", const KeyPair& key = Publisher());
    // A revision from hand-made index, data and command bytes, signed by the publisher.
    void PublishRaw(int revision, const std::string& index, const std::string& data,
                    const std::string& commands = "");
    void SetLast(const std::string& text) { WriteFile(www + "/last.txt", text); }
    std::string ServerFile(int revision, char kind) const;

    int Run(int installed = 40);
    // Everything in the program folder outside "act".
    std::vector<std::string> Installed() const;

    TempFolder temp;
    std::string prog = temp / "Programa PV";
    std::string www = temp / "www";
    std::unique_ptr<TestServer> server;
    RecordingObserver observer;
    pv::update::UpdaterTexts texts = pv::update::LanguageTexts(1);
};

// A zlib stream of some bytes.
std::string Packed(const std::string& bytes);

}  // namespace pvtest
