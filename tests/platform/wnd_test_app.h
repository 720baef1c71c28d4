// The application object the platform tests share, made on first use, with the title
// message boxes show.
#pragma once

#include "platform/msgbox.h"
#include "platform/testhooks.h"

#include <QApplication>

#include <clocale>

inline void EnsureTestApp()
{
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
    }
    pv::SetApplicationTitle("Test App");
}
