// Toolbar 128 of the main window: 23 buttons of 16 x 15 from the strip bitmap 128.
#include "resources/resource_tables.h"

#include "platform/toolbar.h"

namespace {

const ToolbarTemplate kMainToolbar128{
    128, 128, 16, 15,
    {57600, 57601, 57603, 32819, 57607, 0, 32820, 0, 32831, 0, 32784, 32787, 32799, 0, 32786, 32785, 32825, 0,
     32802, 32821, 32788, 0, 32789, 0, 32822, 0, 32823, 0, 32793, 32794, 0, 57664, 32803}};

}  // namespace

namespace pv {

void RegisterShellToolbar()
{
    RegisterToolbarTemplate(&kMainToolbar128);
}

}  // namespace pv
