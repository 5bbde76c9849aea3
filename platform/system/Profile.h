#pragma once
// The application profile: integer and text values by section and key, kept in a small INI file
// in the configuration folder so they persist across runs.
//
//   [GameOption]
//   ReplayPromptDlgPosX=120
//
// Every call reads the file again and every write rewrites it (through a temporary file of its
// own, flushed and renamed over the old one), so values written by another instance are seen
// and lines this class does not know are kept. A write holds an advisory lock on the lock file
// beside the profile from its read to its rename, so two instances never lose each other's
// updates.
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

    // False, with the file untouched, when it cannot be written, when it exists but cannot be
    // read, when the result would pass the 1 MiB read limit, or when the section, key or value
    // could not be read back (empty names, outer blanks or a leading ';' or '#' in a name,
    // line breaks, '=', '[' or ']' in a key or section).
    [[nodiscard]] bool WriteProfileInt(const std::string& section,
                                       const std::string& key,
                                       int value) const;
    [[nodiscard]] bool WriteProfileString(const std::string& section,
                                          const std::string& key,
                                          const std::string& value) const;

private:
    std::string m_strPath;
};

}  // namespace platform
