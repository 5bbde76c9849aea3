#pragma once
// ResourceModule: a module's resource section, the data built into a program (pictures above
// all), found by type and numeric id or by name as the platform's loaders ask for them. A
// module handle (HINSTANCE) points at one; the program's own is a table the build generates
// from the resource folder (app/ProgramResources.h); tests make their own from bytes.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Types.h"

namespace platform {

class ResourceModule {
public:
    struct Entry {
        std::string type;  // "PNG"
        UINT id = 0;       // 0 when the entry is found by name only
        std::string name;  // "" when the entry is found by id only
        std::span<const unsigned char> bytes;
    };

    ResourceModule() = default;
    explicit ResourceModule(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

    // The bytes of the entry of that type and id or name; nothing when there is none. Types and
    // names compare without regard to case, as resource names do.
    std::optional<std::span<const unsigned char>> Find(std::string_view type, UINT id) const;
    std::optional<std::span<const unsigned char>> Find(std::string_view type,
                                                       std::string_view name) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace platform

// A module handle: the resource section of a module; null is no module.
using HINSTANCE = const platform::ResourceModule*;
// A block of memory a caller owns and hands to a loader with its size.
using HGLOBAL = const void*;
