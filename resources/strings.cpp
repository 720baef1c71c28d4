// String resources: the application title and the document template's strings.
#include "resources/resource_tables.h"

#include "platform/app.h"
#include "platform/resource.h"
#include "resources/resource_ids.h"

namespace pv {

void RegisterShellStrings()
{
    RegisterStringResource(AFX_IDS_APP_TITLE, "Palvendo VX 2.0");
    RegisterStringResource(IDR_MAINFRAME,
                           "Palvendo VX 2.0\n\nPalvendoVX\n\n\nPalvendoVX.Document\nPalvendoVX Document");
}

}  // namespace pv
