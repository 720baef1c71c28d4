// The application object the shell's window tests share, made on first use.
#pragma once

#include <QApplication>

#include <clocale>

#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "resources/resources.h"

inline void EnsureShellTestApp()
{
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        pv::RegisterProgramResources();
    }
    pv::SetApplicationTitle("Palvendo VX 2.0");
    pv::test::ClearMessageBoxes();
    pv::test::ClearDialogLog();
}
