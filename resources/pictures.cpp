// The program's pictures, drawn at build time and compiled in as Qt resources.
#include "resources/resource_tables.h"

#include "platform/gdi.h"
#include "platform/resource.h"

#include <QImage>

namespace pv {

void RegisterShellPictures()
{
    auto load = [](const char* name) { return QImage(QString(":/pictures/") + name); };
    RegisterIconResource(128, load("icon128.png"));
    RegisterIconResource(176, load("icon176.png"));
    RegisterIconResource(179, load("icon179.png"));
    RegisterBitmapResource(130, load("bitmap130.png"));
    RegisterBitmapResource(162, load("bitmap162.png"));
    RegisterBitmapResource(164, load("bitmap164.png"));
    RegisterBitmapResource(128, load("toolbar128.png"));
}

}  // namespace pv
