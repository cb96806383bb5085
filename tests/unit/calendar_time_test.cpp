/*
 * Checks that formatCalendarTime lays out a std::tm as asctime does, with weekday and month names
 * and zero-padded day and time, but no line feed.
 */
#include <gtest/gtest.h>

#include "platform/calendar_time.h"

TEST(CalendarTime, AsctimeLayoutWithTwoDigitDay) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_wday = 4;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    EXPECT_EQ(formatCalendarTime(t), "Thu Mar 05 09:07:03 2026");
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_wday = 0;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 59;
    EXPECT_EQ(formatCalendarTime(t), "Sun Dec 31 23:59:59 2026");
}
