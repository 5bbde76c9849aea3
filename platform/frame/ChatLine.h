#pragma once
// One line of the table's chat: a system line, or one of the game's lines with its colour.

#include <string>

#include "platform/system/Types.h"

namespace platform {

struct ChatLine {
    enum class Kind { System, General };
    Kind kind = Kind::System;
    std::string text;
    COLORREF color = 0;  // General lines only
    bool newLine = true;
    bool operator==(const ChatLine&) const = default;
};

}  // namespace platform
