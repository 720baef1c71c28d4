/*
 * Takes the lock that marks the program as running, or tells the user why it cannot start.
 */
#include "shell/program_lock.h"

#include "lib/kpw_texts.h"
#include "platform/module.h"
#include "platform/msgbox.h"
#include "shell/preferences.h"
#include "shell/program_folder.h"

bool TakeProgramLock(pv::InstanceLock& lock)
{
    const CString path = pv::MainProgramLockPath(pv::ProgramFolder());
    // A folder where no lock file can be made cannot be updated either.
    if (lock.Take(path) || !pv::InstanceLock::IsHeldByAnother(path)) return true;
    const CString folder = RunningProgramFolder();
    PreferenceValues stored;
    BOOL languageRead = FALSE;
    // The language must be known before KPWT is called; if the file cannot be read, language 0
    // stays.
    ReadPreferencesFile(folder + "\\Preferencias.dat", stored, languageRead);
    KPWidioma = LanguageFileBase(folder, stored.language);
    AfxMessageBox(KPWT(kUpdateRunningText), MB_OK | MB_ICONSTOP);
    return false;
}
