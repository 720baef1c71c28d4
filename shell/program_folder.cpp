/*
 * Derives the program's data folder and the language file names from the executable's path.
 */
#include "shell/program_folder.h"

#include "platform/module.h"

#include <algorithm>

CString ExecutableFolderOf(const CString& exePath)
{
    int cut = std::max(exePath.ReverseFind('\\'), exePath.ReverseFind('/'));
    return cut < 0 ? CString() : exePath.Left(cut);
}

CString ProgramFolderOf(const CString& exePath)
{
    // Folding case and separators keeps the length, so an index found here also fits exePath: in
    // "/opt/PV/Release/app" the match at 7 gives "/opt/PV".
    CString folded(exePath);
    folded.MakeLower();
    folded.Replace('/', '\\');
    int r = folded.Find("\\release\\");
    if (r >= 0) return exePath.Left(r);
    int d = folded.Find("\\debug\\");
    if (d >= 0) return exePath.Left(d);
    return ExecutableFolderOf(exePath);
}

CString RunningProgramFolder()
{
    CString exe = pv::ModuleFileName();
    int cut = exe.ReverseFind('/');
    // Only the file name comes from the module path; the folder comes from pv::ProgramFolder().
    return ProgramFolderOf(pv::ProgramFolder() + "/" + exe.Mid(cut + 1));
}

CString LanguageFileBase(const CString& programFolder, int language)
{
    CString base = programFolder + "\\Nucleo\\Nucleo";
    if (language == 1) base += "1";
    else if (language == 2) base += "2";
    return base;
}
