/*
 * Splits a text in two stages: BreakLines cuts it into paragraphs at line feeds, and
 * BreakParagraph fills lines greedily, measuring the current line together with the next word.
 * Positions are byte offsets, advanced by CharLength so that a multi-byte character is not cut in
 * two. An empty paragraph gives an empty line, so blank lines survive.
 */
#include "widgets/TextLines.h"

namespace widgets {

namespace {

// The length of the UTF-8 character starting at text[i] (1 for a stray byte).
std::size_t CharLength(const std::string& text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The first byte decides: 0xE5 gives 3. A character cut off by the end of the text counts as
    // 1, so a caller stepping by the result does not pass size().
    std::size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return i + n <= text.size() ? n : 1;
}

int Width(const CDC& dc, const std::string& s, const platform::Font& font) {
    return static_cast<int>(dc.MeasureText(s, font).cx);
}

// Lays one paragraph (no line feed) into lines of at most width pixels.
void BreakParagraph(const CDC& dc,
                    const std::string& paragraph,
                    const platform::Font& font,
                    int width,
                    std::vector<std::string>& lines) {
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        // The next word with the spaces before it.
        std::size_t end = i;
        while (end < paragraph.size() && paragraph[end] == ' ')
            ++end;
        while (end < paragraph.size() && paragraph[end] != ' ')
            end += CharLength(paragraph, end);
        const std::string word = paragraph.substr(i, end - i);
        if (Width(dc, line + word, font) <= width) {
            line += word;
            i = end;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(line);
            line.clear();
            // The break swallows the spaces before the word. The word itself is not consumed: it
            // is tried again on the now empty line, where it either fits or is split below.
            while (i < paragraph.size() && paragraph[i] == ' ')
                ++i;
            continue;
        }
        // A word wider than the line: as many characters as fit, at least one.
        std::size_t cut = i;
        while (cut < end) {
            const std::size_t next = cut + CharLength(paragraph, cut);
            // The test cut > i lets the first character through whatever its width, so i advances
            // and the loop ends even for a width of 0.
            if (cut > i && Width(dc, paragraph.substr(i, next - i), font) > width)
                break;
            cut = next;
        }
        lines.push_back(paragraph.substr(i, cut - i));
        // The rest of the word goes round the loop as a word of its own, and later words can join
        // it: with room for three equal characters, "abcd e" gives "abc" and "d e".
        i = cut;
    }
    if (!line.empty())
        lines.push_back(line);
}

}  // namespace

std::vector<std::string> BreakLines(const CDC& dc,
                                    const std::string& text,
                                    const platform::Font& font,
                                    int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test is <= so that an empty last paragraph counts: "a\n" gives "a" and an empty line,
    // and an empty text gives one empty line.
    while (start <= text.size()) {
        const std::size_t feed = text.find('\n', start);
        const std::size_t end = feed == std::string::npos ? text.size() : feed;
        std::string paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.pop_back();
        if (paragraph.empty())
            lines.emplace_back();
        else
            BreakParagraph(dc, paragraph, font, width, lines);
        if (feed == std::string::npos)
            break;
        start = feed + 1;
    }
    return lines;
}

}  // namespace widgets
