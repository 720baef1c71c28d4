// Controls made from a dialog template.
#pragma once

#include "platform/dlgtemplate.h"
#include "platform/wnd.h"

#include <memory>

namespace pv {

// A template control as its class's window, created on the host dialog or form.
std::unique_ptr<CWnd> CreateTemplateControl(const DlgControl& c, CWnd* host);

}  // namespace pv
