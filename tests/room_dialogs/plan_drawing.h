// The plan drawing of make_plan_drawing.py, written by ezdxf for a test.
#pragma once

#include <string>

#include "tests/zkr/zkr_test_util.h"

// Writes the drawing at path in the given $INSUNITS (6 metres, 2 feet); false with
// the script's output in out when it could not.
inline bool MakePlanDrawing(const std::string& path, int insunits, std::string& out)
{
    return RunCommand("/usr/bin/python3 " PV_SOURCE_DIR "/tests/room_dialogs/make_plan_drawing.py " + path + " " +
                          std::to_string(insunits),
                      out);
}
