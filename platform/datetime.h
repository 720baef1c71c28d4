// The date picker control.
#pragma once

#include "platform/calendar_time.h"
#include "platform/wnd.h"

class CDataExchange;
class QDateEdit;

// A date picker over a template's custom control, bound with DDX_Control; it shows and
// edits the date (the time of day is kept as set).
class CDateTimeCtrl : public CWnd {
public:
    BOOL SetTime(const CTime& time);
    // TRUE with the shown date and the kept time of day.
    BOOL GetTime(CTime& time) const;
    void PreSubclassWindow() override;

private:
    QDateEdit* m_editor = nullptr;
    CTime m_time;
};

// The picker of the control id (bound before with DDX_Control) and a CTime member.
void DDX_DateTimeCtrl(CDataExchange* dx, int id, CTime& value);
