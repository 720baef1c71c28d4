// The standard controls: buttons, statics, edits, combo boxes, list boxes, progress bars, tool tips.
// Their state lives in their widgets, so a window bound later by DDX_Control sees it.
#pragma once

#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/edit.h"
#include "platform/listbox.h"
#include "platform/progressctrl.h"
#include "platform/static.h"
#include "platform/template_controls.h"
#include "platform/tooltip.h"
