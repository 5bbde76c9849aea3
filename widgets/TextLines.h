#pragma once
// Breaking a UTF-8 text into the lines that fit a width: at line feeds, at spaces, and between
// characters for a word wider than the width (as an edit control breaks it).

#include <string>
#include <vector>

#include "platform/graphics/DC.h"

namespace widgets {

std::vector<std::string> BreakLines(const CDC& dc,
                                    const std::string& text,
                                    const platform::Font& font,
                                    int width);

}  // namespace widgets
