// Small files for the lighting tests, made in code.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lighting_test {

// A folder of this test process, emptied at first use.
inline std::string TempDir()
{
    static const std::string dir = [] {
        std::string d = std::filesystem::temp_directory_path().string() + "/pv_lighting_" + std::to_string(getpid());
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline std::string WriteTemp(const std::string& name, const std::string& bytes)
{
    const std::string path = TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct LampSet {
    int count = 1;
    std::string type = "LED";
    double flux = 1000;
    std::string colour = "4000K";
    std::string rendering = "80";
    int watts = 10;
};

// An EULUMDAT file: the C angles (mc of them) and gamma angles (ng) as listed,
// the intensities of the held planes one per line.
struct Eulumdat {
    int symmetry = 0;
    int mc = 1;
    double dc = 0;
    int ng = 1;
    double dg = 0;
    std::string name = "Test luminaire";
    std::string lightOutputRatio = "100";
    int length = 100, width = 50, height = 30;
    std::vector<LampSet> lamps{LampSet()};
    std::vector<double> cAngles;
    std::vector<double> gammas;
    std::vector<double> values;
    std::string lineEnd = "\n";

    std::string Text() const
    {
        std::ostringstream s;
        auto line = [&](const auto& v) { s << v << lineEnd; };
        line("Maker");
        line(1);
        line(symmetry);
        line(mc);
        line(dc);
        line(ng);
        line(dg);
        line("report");
        line(name);
        line("number");
        line("file.ldt");
        line("date");
        line(length);
        line(width);
        line(height);
        for (int i = 16; i <= 22; ++i) line(0);
        line(lightOutputRatio);
        line(1);
        line(0);
        line(lamps.size());
        for (const LampSet& l : lamps) {
            line(l.count);
            line(l.type);
            line(l.flux);
            line(l.colour);
            line(l.rendering);
            line(l.watts);
        }
        for (int i = 0; i < 10; ++i) line(0);
        for (double a : cAngles) line(a);
        for (double g : gammas) line(g);
        for (double v : values) line(v);
        return s.str();
    }
};

// Evenly spaced angles first, first + step, ...
inline std::vector<double> Steps(double first, double step, int count)
{
    std::vector<double> v;
    for (int i = 0; i < count; ++i) v.push_back(first + i * step);
    return v;
}

}  // namespace lighting_test
