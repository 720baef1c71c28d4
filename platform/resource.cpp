/*
 * Holds icons and strings in tables by id, filled by the register functions and read by the load
 * functions; cursor images are passed on to RegisterCursorImage. An HICON here is a pointer to an
 * IconEntry, from the table or from CreateIconFromImage, which IconOf and IconImageOf cast back.
 * They must not be given a handle of another origin.
 */
#include "platform/resource.h"

#include "platform/cursor.h"

#include <map>
#include <memory>
#include <vector>

namespace {

struct IconEntry {
    QImage image;
    QIcon icon;
};

std::map<UINT, std::unique_ptr<IconEntry>>& Icons()
{
    static std::map<UINT, std::unique_ptr<IconEntry>> m;
    return m;
}

std::map<UINT, CString>& Strings()
{
    static std::map<UINT, CString> m;
    return m;
}

HINSTANCE g_resourceHandle = nullptr;

}  // namespace

namespace pv {

void RegisterIconResource(UINT id, const QImage& image)
{
    auto e = std::make_unique<IconEntry>();
    e->image = image;
    e->icon = QIcon(QPixmap::fromImage(image));
    // Registering an id again deletes its earlier entry, and handles already given out for it
    // become invalid.
    Icons()[id] = std::move(e);
}

void RegisterCursorResource(UINT id, const QImage& image, int hotX, int hotY)
{
    RegisterCursorImage(id, image, hotX, hotY);
}

void RegisterStringResource(UINT id, const char* text)
{
    Strings()[id] = text;
}

HICON CreateIconFromImage(const QImage& image)
{
    // Keeps the entries for the rest of the run. Growth of the vector moves the pointers, not the
    // entries, so returned handles stay valid.
    static std::vector<std::unique_ptr<IconEntry>> made;
    auto e = std::make_unique<IconEntry>();
    e->image = image;
    e->icon = QIcon(QPixmap::fromImage(image));
    made.push_back(std::move(e));
    return reinterpret_cast<HICON>(made.back().get());
}

QIcon IconOf(HICON icon)
{
    return icon ? reinterpret_cast<IconEntry*>(icon)->icon : QIcon();
}

QImage IconImageOf(HICON icon)
{
    return icon ? reinterpret_cast<IconEntry*>(icon)->image : QImage();
}

}  // namespace pv

HICON LoadIconResource(UINT id)
{
    auto it = Icons().find(id);
    return it == Icons().end() ? nullptr : reinterpret_cast<HICON>(it->second.get());
}

BOOL LoadStringResource(UINT id, CString& s)
{
    auto it = Strings().find(id);
    // An unknown id leaves s as it was.
    if (it == Strings().end())
        return FALSE;
    s = it->second;
    return TRUE;
}

HINSTANCE AfxGetResourceHandle()
{
    return g_resourceHandle;
}

void AfxSetResourceHandle(HINSTANCE h)
{
    g_resourceHandle = h;
}

HINSTANCE GetModuleHandle(const char* name)
{
    (void)name;
    return g_resourceHandle;
}
