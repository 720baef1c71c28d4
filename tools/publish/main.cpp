// pvpublish: packs a folder of files into one signed revision of the update server.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/publish/revision_packer.h"

namespace {

// Binary mode keeps every byte as stored, line endings included. Returns false when the file can't
// be opened or the read goes bad; an empty file is a success with empty text.
bool ReadText(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "pvpublish: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Wrong usage exits with 2, while failures reported through Fail exit with 1.
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr,
                     "usage: pvpublish <folder> <revision> <private-key.pem> <out-folder> [<commands-file>]\n"
                     "Writes datNNNn/d/e/t/s.txt into <out-folder>. The installation's update.pem holds the\n"
                     "matching public key (openssl pkey -in <private-key.pem> -pubout).\n");
        return 2;
    }
    char* end = nullptr;
    const long revision = std::strtol(argv[2], &end, 10);
    // Both tests are needed: for an empty argument strtol stops at the terminator, so the second
    // test alone would accept it as 0. Trailing characters, as in 12x, leave end on the x and are
    // refused.
    if (*argv[2] == '\0' || *end != '\0') return Fail("the revision must be a number");
    std::string key, commands, error;
    if (!ReadText(argv[3], key)) return Fail(std::string("cannot read the key ") + argv[3]);
    // Without the sixth argument commands stays empty, and an empty commands part is still packed
    // and written.
    if (argc == 6 && !ReadText(argv[5], commands)) return Fail(std::string("cannot read ") + argv[5]);
    std::vector<pv::publish::PackageInput> files;
    pv::publish::PackedRevision packed;
    // The || chain stops at the first step that fails, and that step has set error. Nothing is
    // written to the output folder until the whole revision is packed and signed in memory.
    if (!pv::publish::CollectFolder(argv[1], files, error) ||
        !pv::publish::PackRevision(int(revision), files, commands, key, packed, error) ||
        !pv::publish::WriteRevision(argv[4], int(revision), packed, error))
        return Fail(error);
    std::printf("revision %03ld: %zu files\n", revision, files.size());
    return 0;
}
