/*
 * Fills a custom control's widget with a Qt date edit and moves its date to and from CTime.
 * PreSubclassWindow creates the editor; before that SetTime and GetTime return FALSE.
 */
#include "platform/datetime.h"

#include "platform/ddx.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QWidget>

void CDateTimeCtrl::PreSubclassWindow()
{
    QWidget* host = Widget();
    if (!host || m_editor)
        return;
    m_editor = new QDateEdit(host);
    m_editor->setCalendarPopup(true);
    m_editor->setDisplayFormat("dd/MM/yyyy");
    auto* layout = new QHBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    m_editor->show();
}

BOOL CDateTimeCtrl::SetTime(const CTime& time)
{
    QDate d(time.GetYear(), time.GetMonth(), time.GetDay());
    if (!m_editor || !d.isValid())
        return FALSE;
    // The edit holds only the date, so the whole time is kept: set 14:30:05, pick another day, and
    // GetTime returns that day at 14:30:05.
    m_time = time;
    m_editor->setDate(d);
    return TRUE;
}

BOOL CDateTimeCtrl::GetTime(CTime& time) const
{
    if (!m_editor)
        return FALSE;
    QDate d = m_editor->date();
    time = CTime(d.year(), d.month(), d.day(), m_time.GetHour(), m_time.GetMinute(), m_time.GetSecond());
    return TRUE;
}

void DDX_DateTimeCtrl(CDataExchange* dx, int id, CTime& value)
{
    auto* picker = dynamic_cast<CDateTimeCtrl*>(dx->PrepareCtrl(id));
    // Without a picker under this id, value stays untouched.
    if (!picker)
        return;
    if (dx->m_bSaveAndValidate)
        picker->GetTime(value);
    else
        picker->SetTime(value);
}
