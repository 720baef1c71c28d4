// The main program's hold on its lock file, in the folder of its executable: the
// updater takes the same file there for the whole of an update run.
#pragma once

#include "platform/instance_lock.h"

// The language text that tells the user an update is running.
constexpr int kUpdateRunningText = 438;

// Takes the lock for the program's run. False while an update holds it: the user has
// been told so in the stored language, and the program must not start.
bool TakeProgramLock(pv::InstanceLock& lock);
