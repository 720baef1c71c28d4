// Runs a fuzz target without libFuzzer: its seeds, then a bounded number of
// deterministic mutations of them (flips, interesting values, cuts, inserts).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

// Feeds a fuzz target from an ordinary main: the seeds go in unchanged, then each further run
// copies a randomly picked seed and applies one to eight edits to the copy. A single generator
// makes every random choice, so the same seed list, --seed and --runs repeat the same inputs. The
// target's return value is ignored, so a failure shows only by ending the process before the
// closing message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Weak, so a target that defines no seeds still links; the address is then null, which main tests
// before calling.
extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds) __attribute__((weak));

namespace {

using Bytes = std::vector<uint8_t>;

void Mutate(Bytes& b, std::mt19937& rng)
{
    static const uint32_t kInteresting[] = {0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF,
                                            0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 6, 151, 152};
    switch (rng() % 6) {
    case 0:
        if (!b.empty()) b[rng() % b.size()] ^= uint8_t(1u << (rng() % 8));
        break;
    case 1:
        if (!b.empty()) b[rng() % b.size()] = uint8_t(rng());
        break;
    case 2:
        // The four-byte copy must end inside the input: with 4 bytes, size - 3 is 1 and the only
        // start is 0.
        if (b.size() >= 4) {
            uint32_t v = kInteresting[rng() % (sizeof kInteresting / sizeof *kInteresting)];
            std::memcpy(&b[rng() % (b.size() - 3)], &v, 4);
        }
        break;
    case 3:
        // The new length is below the old one and may be 0, hence the empty checks in the other
        // cases.
        if (!b.empty()) b.resize(rng() % b.size());
        break;
    case 4: {
        // The extra 1 allows a position past the last byte, and an empty input can grow again
        // here.
        size_t at = b.empty() ? 0 : rng() % (b.size() + 1);
        b.insert(b.begin() + long(at), uint8_t(rng()));
        break;
    }
    default:
        if (!b.empty()) {
            const char digits[] = "0123456789-.eE \r\n";
            b[rng() % b.size()] = uint8_t(digits[rng() % (sizeof digits - 1)]);
        }
        break;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    long runs = 10000;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::atol(argv[i] + 7);
        else if (std::strncmp(argv[i], "--seed=", 7) == 0) seed = unsigned(std::atol(argv[i] + 7));
    }
    std::vector<Bytes> seeds;
    if (PvFuzzSeeds) PvFuzzSeeds(seeds);
    // The loop below takes a remainder by seeds.size(), so the list must not be empty.
    if (seeds.empty()) seeds.push_back(Bytes(64, 0));
    for (const Bytes& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());

    std::mt19937 rng(seed);
    for (long r = 0; r < runs; ++r) {
        Bytes b = seeds[rng() % seeds.size()];
        int n = 1 + int(rng() % 8);
        for (int k = 0; k < n; ++k) Mutate(b, rng);
        LLVMFuzzerTestOneInput(b.data(), b.size());
    }
    std::printf("fuzz: %zu seeds, %ld mutated inputs, no fault\n", seeds.size(), runs);
    return 0;
}
