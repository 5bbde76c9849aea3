#include "platform/system/Profile.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/system/AtoI.h"
#include "platform/system/Files.h"

namespace platform {

namespace {

constexpr std::size_t kMaxProfileBytes = 1u << 20;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return lines;
}

// "[name]" gives name; anything else gives nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return Trim(line.substr(1, line.size() - 2));
}

// Index of the "key=value" line of the key inside the section, or of nothing.
struct Location {
    std::optional<size_t> section;  // the section header line
    std::optional<size_t> key;      // the key's line
    size_t sectionEnd = 0;          // one past the section's last non-blank line
};

Location Find(const std::vector<std::string>& lines,
              std::string_view section,
              std::string_view key) {
    Location at;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i])) {
            if (inside)
                break;  // first matching section only
            inside = EqualNoCase(*name, section);
            if (inside)
                at.section = i, at.sectionEnd = i + 1;
            continue;
        }
        if (!inside)
            continue;
        std::string_view line = Trim(lines[i]);
        if (line.empty())
            continue;
        at.sectionEnd = i + 1;
        if (line.front() == ';' || line.front() == '#')
            continue;
        size_t eq = line.find('=');
        if (eq != std::string_view::npos && !at.key && EqualNoCase(Trim(line.substr(0, eq)), key)) {
            at.key = i;
        }
    }
    return at;
}

// A value must fit on its line; a name must also read back as itself: not empty, no outer
// blanks (the reader trims them), no leading comment mark and none of "=[]".
bool Storable(std::string_view s, bool isName) {
    for (char c : s) {
        if (c == '\n' || c == '\r')
            return false;
        if (isName && (c == '=' || c == ']' || c == '['))
            return false;
    }
    if (!isName)
        return true;
    return !s.empty() && Trim(s).size() == s.size() && s.front() != ';' && s.front() != '#';
}

// What follows the "=" of the key's line in the file, as it stands; nothing when the file or
// the key is missing.
std::optional<std::string> ReadValue(const std::string& path,
                                     std::string_view section,
                                     std::string_view key) {
    std::optional<std::string> text = ReadWholeFile(path, kMaxProfileBytes);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines = SplitLines(*text);
    Location at = Find(lines, section, key);
    if (!at.key)
        return std::nullopt;
    const std::string& line = lines[*at.key];
    return line.substr(line.find('=') + 1);
}

}  // namespace

std::string Profile::GetProfileString(const std::string& section,
                                      const std::string& key,
                                      const std::string& defaultValue) const {
    std::optional<std::string> value = ReadValue(m_strPath, section, key);
    return value ? std::string(Trim(*value)) : defaultValue;
}

int Profile::GetProfileInt(const std::string& section,
                           const std::string& key,
                           int defaultValue) const {
    std::optional<std::string> value = ReadValue(m_strPath, section, key);
    return value ? AtoI(*value) : defaultValue;
}

bool Profile::WriteProfileString(const std::string& section,
                                 const std::string& key,
                                 const std::string& value) const {
    if (!Storable(section, true) || !Storable(key, true) || !Storable(value, false))
        return false;
    // Read, change and replace under one lock, so a write of another instance between our read
    // and our rename cannot be lost.
    FileLock lock(m_strPath + ".lock");
    if (!lock.Locked())
        return false;
    ReadError why = ReadError::None;
    std::optional<std::string> text = ReadWholeFile(m_strPath, kMaxProfileBytes, &why);
    if (!text && why != ReadError::Missing)
        return false;  // never replace a file that is there but cannot be read
    std::vector<std::string> lines = text ? SplitLines(*text) : std::vector<std::string>{};

    std::string entry = key + "=" + value;
    Location at = Find(lines, section, key);
    if (at.key) {
        lines[*at.key] = entry;
    } else if (at.section) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at.sectionEnd), entry);
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    }
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    if (out.size() > kMaxProfileBytes)
        return false;  // it could not be read back
    return WriteWholeFile(m_strPath, out);
}

bool Profile::WriteProfileInt(const std::string& section, const std::string& key, int value) const {
    return WriteProfileString(section, key, std::to_string(value));
}

}  // namespace platform
