#pragma once
// Calendar time as local time text.

#include <ctime>
#include <string>

namespace platform {

// Formats t as local time with strftime's format ("%Y-%m-%d %H:%M:%S"). Empty when the time
// cannot be converted.
std::string FormatLocalTime(std::time_t t, const char* format);

}  // namespace platform
