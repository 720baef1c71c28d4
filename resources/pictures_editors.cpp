// The plan editors' resources: their dialog templates, the navigation cursors and the
// route editor's tool strip.
#include "resources/resource_tables.h"

#include "platform/cursor.h"
#include "platform/gdi.h"
#include "resources/resource_ids.h"

#include <QImage>

namespace pv {

void RegisterEditorResources()
{
    RegisterEditorDialogs();
    auto load = [](const char* name) { return QImage(QString(":/pictures/") + name); };
    RegisterBitmapResource(IDB_ROUTE_TOOLS, load("bitmap275.png"));
    RegisterBitmapResource(IDB_ROOM_TOOLS, load("bitmap276.png"));
    // Hot spots at the arrows' tips and the magnifier's centre.
    RegisterCursorResource(IDC_RULER_UP, load("cursor184.png"), 16, 1);
    RegisterCursorResource(IDC_RULER_RIGHT, load("cursor186.png"), 31, 16);
    RegisterCursorResource(IDC_RULER_LEFT, load("cursor187.png"), 1, 16);
    RegisterCursorResource(IDC_RULER_DOWN, load("cursor188.png"), 16, 31);
    RegisterCursorResource(IDC_ZOOM_IN_CURSOR, load("cursor291.png"), 11, 11);
    RegisterCursorResource(IDC_ZOOM_OUT_CURSOR, load("cursor292.png"), 11, 11);
}

}  // namespace pv
