/*
 * Reads the system clock as local calendar time.
 */
#include "platform/calendar_time.h"

#include <ctime>

CTime CTime::GetCurrentTime()
{
    time_t now = time(nullptr);
    struct tm t {};
    localtime_r(&now, &t);
    // tm counts years from 1900 and months from 0.
    return CTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}
