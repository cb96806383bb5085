/*
 * Builds the fixed English date text from a broken-down time, using its own name tables so that
 * the locale has no effect.
 */
#include "platform/calendar_time.h"

#include <cstdio>

std::string formatCalendarTime(const std::tm& local) {
    static const char* const dayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const monthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A field out of range would index past its table, so it prints as question marks.
    const char* day = (local.tm_wday >= 0 && local.tm_wday < 7) ? dayNames[local.tm_wday] : "???";
    const char* month = (local.tm_mon >= 0 && local.tm_mon < 12) ? monthNames[local.tm_mon] : "???";
    char text[64];
    // tm_year counts from 1900: 126 prints as 2026.
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d", day, month, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, local.tm_year + 1900);
    return text;
}

std::string currentCalendarTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return formatCalendarTime(local);
}
