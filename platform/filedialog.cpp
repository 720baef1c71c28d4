/*
 * Runs the file and colour choosers modally and keeps the answer for the caller to read
 * afterwards. DoModal first asks pv::IsScripted: if so, the reply comes from a test queue and no
 * window opens; otherwise a Qt dialog is shown over the given parent or the main window. A result
 * is stored only on the way to IDOK, so after a cancel the getters return what they held before.
 */
#include "platform/filedialog.h"

#include "platform/msgbox.h"
#include "platform/testhooks.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

namespace {

QWidget* OwnerWidget(CWnd* parent)
{
    CWnd* w = parent ? parent : AfxGetMainWnd();
    return w ? w->Widget() : nullptr;
}

// Index of the first character after the last slash of either kind. ReverseFind gives -1 where
// there is none, so a bare name yields 0.
int NameStart(const CString& path)
{
    return std::max(path.ReverseFind('/'), path.ReverseFind('\\')) + 1;
}

}  // namespace

namespace pv {

QString QtFileFilter(const char* filter)
{
    QStringList parts = CString(filter ? filter : "").ToUnicode().split('|');
    QStringList out;
    // Parts are read in pairs: "Text|*.a;*.b||" splits into "Text", "*.a;*.b" and two empty parts,
    // giving "Text (*.a *.b)" before the empty pair ends the loop. A last part without a partner
    // is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            break;
        QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        QString shown = parts[i].trimmed();
        // A description that already names its patterns is shown as it is.
        if (!shown.endsWith("(" + patterns + ")") && !shown.endsWith("(" + parts[i + 1] + ")"))
            shown += " (" + patterns + ")";
        out << shown;
    }
    return out.join(";;");
}

CString WithDefaultExtension(const CString& name, const CString& ext)
{
    CString e = ext;
    if (!e.IsEmpty() && e[0] == '.')
        e = e.Mid(1);
    // The dot is looked for in the name part only, so "v1.2/notes" with "txt" becomes
    // "v1.2/notes.txt", while "notes." counts as having an extension.
    if (e.IsEmpty() || name.IsEmpty() || name.Find('.', NameStart(name)) >= 0)
        return name;
    return name + "." + e;
}

}  // namespace pv

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_open(openFileDialog), m_defaultExt(defaultExt), m_initialName(fileName), m_flags(flags),
      m_filter(filter), m_parent(parent)
{
}

INT_PTR CFileDialog::DoModal()
{
    CString chosen;
    if (pv::IsScripted()) {
        if (!pv::test::TakeFileDialogReply(chosen) || chosen.IsEmpty())
            return IDCANCEL;
    } else {
        QString filter = pv::QtFileFilter(m_filter);
        QString initial = m_initialName.ToUnicode();
        QString picked;
        if (m_open) {
            picked = QFileDialog::getOpenFileName(OwnerWidget(m_parent), QString(), initial, filter);
        } else {
            QFileDialog::Options opts;
            // Qt asks before overwriting unless told not to, so it is the missing flag that has to
            // be passed on.
            if (!(m_flags & OFN_OVERWRITEPROMPT))
                opts |= QFileDialog::DontConfirmOverwrite;
            picked = QFileDialog::getSaveFileName(OwnerWidget(m_parent), QString(), initial, filter, nullptr, opts);
        }
        if (picked.isEmpty())
            return IDCANCEL;
        chosen = CString::FromUnicode(picked);
        if (chosen.ToUnicode() != picked) {
            // The files keep paths in 1252 bytes; a name outside that code page cannot be kept.
            AfxMessageBox(pv::PlatformText("The file name has characters that cannot be used."),
                          MB_OK | MB_ICONEXCLAMATION);
            return IDCANCEL;
        }
    }
    m_path = pv::WithDefaultExtension(chosen, m_defaultExt);
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    return m_path.Mid(NameStart(m_path));
}

// Only the last dot counts: "a.tar.gz" gives "gz" here and "a.tar" from GetFileTitle.
CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent)
    : m_color(initial), m_flags(flags), m_parent(parent)
{
}

INT_PTR CColorDialog::DoModal()
{
    if (pv::IsScripted()) {
        bool ok = false;
        COLORREF c = 0;
        if (!pv::test::TakeColorDialogReply(ok, c) || !ok)
            return IDCANCEL;
        m_color = c;
        return IDOK;
    }
    // Without CC_RGBINIT the constructor's colour is not offered and the chooser starts at black.
    QColor start = (m_flags & CC_RGBINIT) ? QColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color))
                                          : QColor(Qt::black);
    QColor picked = QColorDialog::getColor(start, OwnerWidget(m_parent));
    if (!picked.isValid())
        return IDCANCEL;
    m_color = RGB(picked.red(), picked.green(), picked.blue());
    return IDOK;
}
