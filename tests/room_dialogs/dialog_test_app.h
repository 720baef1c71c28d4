// The application the room dialogs' tests share: resources registered, scripted
// dialogs, the program's own language files, and pictures of dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <clocale>

#include "lib/KPWDLL.h"
#include "platform/dialog.h"
#include "platform/grid.h"
#include "platform/testhooks.h"
#include "resources/resources.h"

// Language 0 Spanish, 1 English.
inline void UseLanguage(int language)
{
    KPWidioma = language == 0 ? PV_PROGRAM_DIR "/Nucleo/Nucleo" : PV_PROGRAM_DIR "/Nucleo/Nucleo1";
}

inline void EnsureDialogTestApp()
{
    static int argc = 1;
    static char name[] = "room_dialogs_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        pv::RegisterProgramResources();
    }
    UseLanguage(0);
    pv::test::SetScripting(true);
    pv::test::ClearMessageBoxes();
    pv::test::ClearDialogLog();
}

// The texts of the message boxes shown so far.
inline std::vector<CString> ShownTexts()
{
    std::vector<CString> texts;
    for (const auto& box : pv::test::ShownMessageBoxes()) texts.push_back(box.text);
    return texts;
}

// Saves a picture of the open dialog in the build folder as <name>.png.
inline void SaveShot(CDialog& d, const char* name)
{
    const QImage shot = pv::test::GrabWindow(&d);
    EXPECT_FALSE(shot.isNull()) << name;
    shot.save(QString(PV_BINARY_DIR "/%1.png").arg(name));
}

// The client point of a grid cell, as a user aims at it.
inline CPoint CellPoint(const CMSFlexGrid& grid, long row, long col)
{
    long x = 0, y = 0;
    for (long c = 0; c < col; ++c) x += grid.GetColWidth(c);
    for (long r = 0; r < row; ++r) y += grid.GetRowHeight(r);
    return CPoint(int(x / 15) + 4, int(y / 15) + 4);
}
