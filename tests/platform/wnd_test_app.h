// The application the window tests share, with the title message boxes show.
#pragma once

#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "test_dc_support.h"

inline void EnsureTestApp()
{
    EnsureQtApp();
    pv::SetApplicationTitle("Test App");
}
