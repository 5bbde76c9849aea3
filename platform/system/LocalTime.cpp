/*
 * Formats a time through the reentrant localtime_r and strftime.
 */
#include "platform/system/LocalTime.h"

namespace platform {

std::string FormatLocalTime(std::time_t t, const char* format) {
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr)
        return {};
    char buffer[256];
    // A result that doesn't fit the buffer gives n = 0, hence an empty string.
    size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}

}  // namespace platform
