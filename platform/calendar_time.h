// Calendar times to the second, in local time.
#pragma once

// A local calendar time to the second; 0 (all fields 0) when made without one.
class CTime {
public:
    CTime() = default;
    CTime(int year, int month, int day, int hour, int minute, int second)
        : m_year(year), m_month(month), m_day(day), m_hour(hour), m_minute(minute), m_second(second) {}
    static CTime GetCurrentTime();
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    int GetSecond() const { return m_second; }
    bool operator==(const CTime&) const = default;

private:
    int m_year = 0, m_month = 0, m_day = 0, m_hour = 0, m_minute = 0, m_second = 0;
};
