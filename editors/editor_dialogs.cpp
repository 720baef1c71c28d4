/*
 * Copies a caller's values into a dialog, runs it modally and copies the result back only after
 * OK. The dialogs belong to the owner window given to the constructor, while questions and
 * messages look up their text by number. The methods are virtual, so a subclass can answer without
 * opening a window.
 */
#include "editors/editor_dialogs.h"

#include "editors/control_point_dlg.h"
#include "editors/point_input_dlg.h"
#include "editors/value_input_dlg.h"
#include "lib/KPWDLL.h"
#include "platform/msgbox.h"

bool EditorDialogs::AskValue(ValueRequest& r)
{
    CValueInputDlg d(m_owner);
    d.m_label = r.label;
    d.m_unit = r.unit;
    d.m_caption = r.caption;
    d.m_low = r.low;
    d.m_high = r.high;
    d.m_checkRange = r.checkRange;
    d.m_value = r.value;
    // On Cancel the request keeps its old value.
    if (d.DoModal() != IDOK) return false;
    r.value = d.m_value;
    return true;
}

bool EditorDialogs::AskPoint(const CString& caption, double& x, double& y)
{
    CPointInputDlg d(m_owner);
    d.m_caption = caption;
    d.m_x = x;
    d.m_y = y;
    if (d.DoModal() != IDOK) return false;
    x = d.m_x;
    y = d.m_y;
    return true;
}

bool EditorDialogs::AskControlPoint(CControlPointDlg& dialog)
{
    return dialog.DoModal() == IDOK;
}

bool EditorDialogs::AskYesNo(int text)
{
    return AfxMessageBox(KPWT(text), MB_YESNO) == IDYES;
}

void EditorDialogs::Tell(int text)
{
    AfxMessageBox(KPWT(text), MB_OK);
}
