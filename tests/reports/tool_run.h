// Runs an outside checker on a file and keeps what it printed on each stream.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ToolRun {
    int status = -1;   // the exit status, -1 when the tool did not end normally
    std::string out;
    std::string err;
};

inline ToolRun RunTool(const std::string& command)
{
    char errPath[] = "/tmp/pv_reports_err_XXXXXX";
    const int errFile = mkstemp(errPath);
    ToolRun run;
    if (errFile < 0)
        return run;
    close(errFile);
    FILE* pipe = popen((command + " 2>" + errPath).c_str(), "r");
    if (pipe) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream errIn(errPath, std::ios::binary);
    std::ostringstream err;
    err << errIn.rdbuf();
    run.err = err.str();
    std::remove(errPath);
    return run;
}

// The blank-separated words of each line.
inline std::vector<std::vector<std::string>> TableRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;)
            row.push_back(w);
        rows.push_back(row);
    }
    return rows;
}
