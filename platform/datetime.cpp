#include "platform/datetime.h"

#include "platform/controls.h"
#include "platform/ddx.h"

#include <QDateEdit>

static QDateEdit* DateOf(const CWnd* w)
{
    return qobject_cast<QDateEdit*>(w->Widget());
}

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    auto* d = new QDateEdit(QDate::currentDate(), parent->Widget());
    d->setDisplayFormat("dd/MM/yyyy");
    d->setCalendarPopup(true);
    InitControl(d, style, r, parent, id);
    QObject::connect(d, &QDateEdit::dateChanged, d, [d]() { pv::NotifyParent(d, DTN_DATETIMECHANGE); });
    return TRUE;
}

BOOL CDateTimeCtrl::GetTime(SYSTEMTIME* time) const
{
    QDateEdit* d = DateOf(this);
    if (!d)
        return FALSE;
    QDate date = d->date();
    *time = SYSTEMTIME{};
    time->wYear = WORD(date.year());
    time->wMonth = WORD(date.month());
    time->wDay = WORD(date.day());
    time->wDayOfWeek = WORD(date.dayOfWeek() % 7);
    return TRUE;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time)
{
    QDateEdit* d = DateOf(this);
    QDate date(time->wYear, time->wMonth, time->wDay);
    if (!d || !date.isValid())
        return FALSE;
    QSignalBlocker block(d);
    d->setDate(date);
    return TRUE;
}

void DDX_DateTimeCtrl(CDataExchange* dx, int id, SYSTEMTIME& value)
{
    auto* c = dynamic_cast<CDateTimeCtrl*>(dx->PrepareCtrl(id));
    if (!c)
        return;
    if (dx->m_bSaveAndValidate)
        c->GetTime(&value);
    else
        c->SetTime(&value);
}
