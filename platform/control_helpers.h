// Helpers shared by the standard controls of this folder; not for use outside it.
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QWidget;

namespace pv {

// The widget property holding a button's or static's icon handle.
inline constexpr const char* kControlIcon = "pvIcon";

// Sends the control's notification to its parent as WM_COMMAND(id, code).
void NotifyParent(QWidget* control, UINT code);

// Text with CR LF line ends <-> the LF of Qt's editors.
QString ToCrLf(const QString& s);
QString FromCrLf(const QString& s);

// Where a sorted list places s: after every item equal to it, without regard to case.
int SortedPosition(const QStringList& items, const QString& s);
// The whole item equal to s without regard to case, searching after start and wrapping; -1 when absent.
int FindExact(const QStringList& items, int start, const QString& s);
// An item's text of n bytes copied with its NUL to the caller's buffer l; n as given.
LRESULT CopyItemText(int n, const CString& s, LPARAM l);
QStringList ItemsOf(const QComboBox* c);
QStringList ItemsOf(const QListWidget* c);

}  // namespace pv
