// The date picker: a calendar date shown as day/month/year.
#pragma once

#include "platform/wnd.h"

class CDataExchange;

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

class CDateTimeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& r, CWnd* parent, UINT id);
    // The shown date; the time of day is 00:00:00.
    BOOL GetTime(SYSTEMTIME* time) const;
    // FALSE (and nothing changes) for a day that does not exist.
    BOOL SetTime(const SYSTEMTIME* time);
};

void DDX_DateTimeCtrl(CDataExchange* dx, int id, SYSTEMTIME& value);
