#pragma once
// The application profile: integer and text values by section and key, kept in a small INI file
// in the configuration folder so they persist across runs.
//
//   [GameOption]
//   ReplayPromptDlgPosX=120
//
// Every call reads the file again and every write rewrites it (through a temporary file), so
// values written by another instance are seen and lines this class does not know are kept.
// Section and key names compare without regard to ASCII case.

#include <string>
#include <utility>

namespace platform {

class Profile {
public:
    static constexpr const char* kFileName = "Morvelt.ini";

    explicit Profile(std::string path) : m_strPath(std::move(path)) {}

    const std::string& GetPath() const { return m_strPath; }

    // The value read with atoi rules; the default when the key is missing.
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const;
    std::string GetProfileString(const std::string& section,
                                 const std::string& key,
                                 const std::string& defaultValue = {}) const;

    // False when the file cannot be written, or the section, key or value cannot be stored
    // (empty names, line breaks, '=' or ']' in a key or section).
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) const;
    bool WriteProfileString(const std::string& section,
                            const std::string& key,
                            const std::string& value) const;

private:
    std::string m_strPath;
};

}  // namespace platform
