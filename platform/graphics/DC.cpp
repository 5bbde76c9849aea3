/*
 * Text measuring goes to the shared text engine, independent of the canvas kind.
 */
#include "platform/graphics/DC.h"

#include "platform/graphics/TextEngine.h"

CSize CDC::MeasureText(std::string_view text, const platform::Font& font) const {
    return platform::TextEngine::Instance().Measure(text, font);
}
