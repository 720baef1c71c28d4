// Small files for the lighting tests, made in code.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/test_files.h"

namespace lighting_test {

// A file of the test process's temporary folder; its path.
inline std::string WriteTemp(const std::string& name, const std::string& bytes)
{
    const std::string path = ProcessTempDir().File(name);
    WriteAll(path, bytes);
    return path;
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
