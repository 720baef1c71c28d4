// Outside programs for tests; temporary folders and files come with them.
#pragma once

#include <cstdio>
#include <string>

#include "tests/test_files.h"

// Runs a shell command; its stdout in out, true on exit status 0.
inline bool RunCommand(const std::string& command, std::string& out)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    char buffer[4096];
    out.clear();
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    return pclose(pipe) == 0;
}

// Runs /usr/bin/python3 on a script of this folder.
inline bool RunPython(const std::string& script, const std::string& args, std::string& out)
{
    return RunCommand("/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/tests/zkr/" + script + " " + args, out);
}
