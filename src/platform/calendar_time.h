#pragma once
#include <ctime>
#include <string>

// Calendar time as "Thu Mar 05 09:07:03 2026": the classic asctime layout, but with the
// day of the month always two digits and no trailing line feed.
std::string formatCalendarTime(const std::tm& local);
// The current local time in that layout.
std::string currentCalendarTime();
