/*
 * Keeps a table of cursors by id and shows them on one window. An HCURSOR is the address of an
 * entry owned by that table, found or made by LoadCursorResource and passed back to SetCursor and
 * CursorId. Wait cursors take another path: they use Qt's application-wide override stack, with
 * g_waitDepth counting the ones begun here.
 */
#include "platform/cursor.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

namespace {

struct CursorEntry {
    UINT id = 0;
    QCursor cursor;
};

std::map<UINT, std::unique_ptr<CursorEntry>>& Cursors()
{
    static std::map<UINT, std::unique_ptr<CursorEntry>> m;
    return m;
}

const struct { UINT id; Qt::CursorShape shape; } kStandard[] = {
    {IDC_ARROW, Qt::ArrowCursor},   {IDC_IBEAM, Qt::IBeamCursor},   {IDC_WAIT, Qt::WaitCursor},
    {IDC_CROSS, Qt::CrossCursor},   {IDC_UPARROW, Qt::UpArrowCursor}, {IDC_SIZEALL, Qt::SizeAllCursor},
    {IDC_SIZENWSE, Qt::SizeFDiagCursor}, {IDC_SIZENESW, Qt::SizeBDiagCursor},
    {IDC_SIZEWE, Qt::SizeHorCursor}, {IDC_SIZENS, Qt::SizeVerCursor}, {IDC_NO, Qt::ForbiddenCursor},
    {IDC_HAND, Qt::PointingHandCursor},
};

HCURSOR g_current = nullptr;
// Becomes null by itself when the widget is destroyed; SetCursor then only records the handle.
QPointer<QWidget> g_window;
int g_waitDepth = 0;

}  // namespace

namespace pv {

void RegisterCursorImage(UINT id, const QImage& image, int hotX, int hotY)
{
    auto e = std::make_unique<CursorEntry>();
    e->id = id;
    e->cursor = QCursor(QPixmap::fromImage(image), hotX, hotY);
    Cursors()[id] = std::move(e);
}

void SetCursorWindow(QWidget* w)
{
    g_window = w;
}

int WaitCursorDepth()
{
    return g_waitDepth;
}

}  // namespace pv

HCURSOR LoadCursorResource(UINT id)
{
    auto it = Cursors().find(id);
    // The table is searched before the standard shapes, so an image registered under a standard id
    // wins. Standard shapes are added on first use, which gives later loads the same handle.
    if (it != Cursors().end())
        return reinterpret_cast<HCURSOR>(it->second.get());
    for (const auto& s : kStandard)
        if (s.id == id) {
            auto e = std::make_unique<CursorEntry>();
            e->id = id;
            e->cursor = QCursor(s.shape);
            // Taken before the move, which leaves e empty.
            HCURSOR h = reinterpret_cast<HCURSOR>(e.get());
            Cursors()[id] = std::move(e);
            return h;
        }
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR old = g_current;
    g_current = cursor;
    if (g_window) {
        if (cursor)
            g_window->setCursor(reinterpret_cast<CursorEntry*>(cursor)->cursor);
        else
            g_window->setCursor(Qt::BlankCursor);
    }
    return old;
}

HCURSOR GetCursor()
{
    if (!g_current)
        g_current = LoadCursorResource(IDC_ARROW);
    return g_current;
}

UINT CursorId(HCURSOR cursor)
{
    return cursor ? reinterpret_cast<CursorEntry*>(cursor)->id : 0;
}

CWaitCursor::CWaitCursor()
{
    BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    EndWaitCursor();
}

void CWaitCursor::Restore()
{
    // Replaces the cursor on top of the override stack without adding a level, so the depth stays
    // right.
    if (g_waitDepth > 0)
        QApplication::changeOverrideCursor(Qt::WaitCursor);
}

void BeginWaitCursor()
{
    ++g_waitDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor()
{
    // An unmatched end must not pop an override cursor that was set elsewhere.
    if (g_waitDepth == 0)
        return;
    --g_waitDepth;
    QApplication::restoreOverrideCursor();
}
