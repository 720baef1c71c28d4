// What the object dialogs' tests share: the program's own object folder and language
// files, 3DS files written by the test, and the colour of a pixel.
#pragma once

#include <QImage>

#include <string>
#include <vector>

#include "lib/KPWDLL.h"
#include "platform/cstring.h"
#include "tests/model/l3ds_test_file.h"
#include "tests/shell/shell_test_app.h"
#include "tests/test_files.h"

namespace objtest {

inline const CString kObjectFolder = PV_PROGRAM_DIR "/obj";

// The program's language: 0 Spanish, 1 English.
inline void UseLanguage(int language)
{
    EnsureShellTestApp();
    KPWidioma = language == 0 ? PV_PROGRAM_DIR "/Nucleo/Nucleo" : PV_PROGRAM_DIR "/Nucleo/Nucleo1";
}

// A flat square strip of n triangles of one material in one mesh.
inline l3ds_test::Bytes Strip(const std::string& name, int n, const std::string& material)
{
    std::vector<float> xyz;
    std::vector<l3ds_test::Face> faces;
    std::vector<uint16_t> all;
    for (int i = 0; i <= n + 1; i++) {
        xyz.insert(xyz.end(), {float(i) * 0.1f - 0.5f, float(i % 2) * 0.2f - 0.1f, 0.0f});
        if (i >= 2) {
            faces.push_back({uint16_t(i - 2), uint16_t(i - 1), uint16_t(i)});
            all.push_back(uint16_t(i - 2));
        }
    }
    return l3ds_test::Object(name, xyz, faces, {{material, all}});
}

// Two meshes of 10 and 20 triangles, red then green.
inline std::string TwoMeshFile()
{
    using namespace l3ds_test;
    Bytes file = File({Material("rojo", 255, 0, 0), Material("verde", 0, 255, 0), Strip("a", 10, "rojo"),
                       Strip("b", 20, "verde")});
    return std::string(file.begin(), file.end());
}

struct Rgb {
    int r, g, b;
};
inline Rgb PixelAt(const QImage& image, int x, int y)
{
    QRgb c = image.pixel(x, y);
    return {qRed(c), qGreen(c), qBlue(c)};
}

}  // namespace objtest
