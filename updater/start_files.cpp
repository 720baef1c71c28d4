/*
 * Gathers the small start-up files of the program folder into one StartFiles value. Each file is
 * read on its own, so one that is missing does not keep the others from being filled in.
 */
#include "updater/start_files.h"

#include "updater/local_files.h"
#include "updater/package_files.h"

namespace pv::update {

StartFiles ReadStartFiles(const CString& folder)
{
    StartFiles s;
    std::string prefs, version, url, keys;
    // The main program writes the preferences on its first run: until then, Spanish.
    s.language = ReadFileBytes(folder + "\\preferencias.dat", prefs, 2) ? ParseLeadingNumber(prefs, 2) : 0;
    const bool haveVersion = ReadFileBytes(folder + "\\ver.dat", version, 3);
    if (haveVersion) s.installedRevision = ParseLeadingNumber(version, 3);
    const bool haveUrl = ReadFileBytes(folder + "\\update.dat", url, 4096) && ParseBaseUrl(url, s.baseUrl);
    const bool haveKeys =
        ReadFileBytes(folder + "\\" + kPublicKeyFile, keys, 65536) && ParsePublicKeys(keys, s.keys);
    // The language is left out of this test, because a missing preferences file simply means
    // language 0.
    s.usable = haveVersion && haveUrl && haveKeys;
    return s;
}

}  // namespace pv::update
