// The application, resources and language texts the luminaire dialog tests share; the
// catalogue and language files come from the program folder the build assembles.
#pragma once

#include <QApplication>
#include <QImage>

#include <clocale>
#include <string>

#include "lib/KPWDLL.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "resources/resources.h"

namespace luminaire_test {

inline const char* ProgramFolder() { return PV_PROGRAM_DIR; }

// Spanish (0) or English (1) language texts of the program folder.
inline void UseLanguage(int language)
{
    KPWidioma = CString(PV_PROGRAM_DIR) + (language == 1 ? "/Nucleo/Nucleo1" : "/Nucleo/Nucleo");
}

inline void EnsureApp()
{
    static int argc = 1;
    static char name[] = "luminaire_dialog_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        pv::RegisterProgramResources();
        pv::test::SetScripting(true);
    }
    UseLanguage(0);
    pv::test::ClearMessageBoxes();
    pv::test::ClearDialogLog();
}

// The EULUMDAT files the photometry tests read, by name.
inline std::string PhotometryFixture(const std::string& name)
{
    return std::string(PV_FIXTURE_DIR) + "/photometry/" + name;
}

// Saves a picture of a test beside the test programs, for a person to look at.
inline void SaveShot(const QImage& image, const std::string& name)
{
    image.save(QString::fromStdString(std::string(PV_BINARY_DIR) + "/testbin/" + name + ".png"));
}

}  // namespace luminaire_test
