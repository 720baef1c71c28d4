// The program's pictures, drawn at build time and compiled in as Qt resources.
#include "resources/resource_tables.h"

#include "platform/gdi.h"
#include "platform/resource.h"
#include "resources/resource_ids.h"

#include <QImage>

namespace pv {

void RegisterShellPictures()
{
    // The prefix leads into the compiled-in Qt resources. A name that is not there yields a null
    // QImage rather than an error, so a misspelt file name shows up only when the picture is used.
    auto load = [](const char* name) { return QImage(QString(":/pictures/") + name); };
    RegisterIconResource(IDI_PROGRAM, load("icon128.png"));
    RegisterIconResource(IDI_PROPERTIES, load("icon136.png"));
    RegisterIconResource(IDI_DELETE, load("icon153.png"));
    RegisterIconResource(IDI_CATALOGUE, load("icon154.png"));
    RegisterIconResource(IDI_CANCEL, load("icon176.png"));
    RegisterIconResource(IDI_OK, load("icon179.png"));
    RegisterBitmapResource(IDB_FORM_HEADER, load("bitmap130.png"));
    RegisterBitmapResource(IDB_SPLASH, load("bitmap162.png"));
    RegisterBitmapResource(IDB_START_CHOICES, load("bitmap164.png"));
    // This strip shares number 128 with the program icon, but bitmaps and icons are registered
    // through different functions.
    RegisterBitmapResource(IDR_MAINFRAME, load("toolbar128.png"));
}

}  // namespace pv
