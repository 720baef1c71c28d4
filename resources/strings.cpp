// String resources: the application title (57344) and the document template's strings (128).
#include "resources/resource_tables.h"

#include "platform/resource.h"

namespace pv {

void RegisterShellStrings()
{
    RegisterStringResource(57344, "Palvendo VX 2.0");
    RegisterStringResource(128, "Palvendo VX 2.0\n\nPalvendoVX\n\n\nPalvendoVX.Document\nPalvendoVX Document");
}

}  // namespace pv
