/*
 * Finds embedded bytes by walking the entry table in order, so the first of several matching
 * entries wins. The result is a view, not a copy, and is valid only as long as the bytes the entry
 * points to.
 */
#include "platform/system/ResourceModule.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char above 0x7F may be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<std::span<const unsigned char>> ResourceModule::Find(std::string_view type,
                                                                   UINT id) const {
    // Id 0 marks an entry without an id; searching for it would match name-only entries.
    if (id == 0)
        return std::nullopt;
    for (const Entry& e : m_entries) {
        if (e.id == id && SameText(e.type, type))
            return e.bytes;
    }
    return std::nullopt;
}

std::optional<std::span<const unsigned char>> ResourceModule::Find(std::string_view type,
                                                                   std::string_view name) const {
    if (name.empty())
        return std::nullopt;
    for (const Entry& e : m_entries) {
        if (SameText(e.name, name) && SameText(e.type, type))
            return e.bytes;
    }
    return std::nullopt;
}

}  // namespace platform
