/*
 * Resolves a path and passes it either to a replacement function, when one is set, or to Qt's
 * desktop services.
 */
#include "shell/desktop_open.h"

#include "platform/file.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {

// The static local keeps one shared opener; it starts empty, which selects the desktop.
std::function<bool(const std::string&)>& Opener()
{
    static std::function<bool(const std::string&)> opener;
    return opener;
}

}  // namespace

BOOL OpenWithDesktop(const CString& path)
{
    std::string resolved = pv::ResolvePath(path);
    if (Opener()) return Opener()(resolved);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(resolved)));
}

void SetDesktopOpenerForTests(std::function<bool(const std::string&)> opener)
{
    Opener() = std::move(opener);
}
