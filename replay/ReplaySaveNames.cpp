/*
 * Builds the file and folder names for saved replays and finds one not yet in use. The user's name
 * goes through SafeFileNamePart before it is joined to the time text and the folder. UnusedPath
 * then probes the disk with Exists and asks CopyPath for numbered variants until one is free.
 */
#include "replay/ReplaySaveNames.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/system/LocalTime.h"
#include "platform/system/Paths.h"

namespace {

constexpr std::string_view kExtension = ".rep";
// Far more copies than one second of saving can make; past it the last name is reused.
constexpr unsigned kMaxCopies = 1000;

bool IsUnsafeByte(unsigned char c) {
    if (c < 0x20 || c == 0x7F)
        return true;
    constexpr std::string_view refused = "/\\:*?\"<>|";
    return refused.find(static_cast<char>(c)) != std::string_view::npos;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link still counts as taken. A path whose
    // status cannot be read has another type than not_found and counts as taken too.
    return std::filesystem::symlink_status(path, ignored).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

std::string replay::SaveTimeText(std::uint32_t time) {
    return platform::FormatLocalTime(static_cast<std::time_t>(time), kSaveTimeFormat);
}

std::string replay::SafeFileNamePart(std::string_view name) {
    std::string safe(name);
    for (char& c : safe) {
        if (IsUnsafeByte(static_cast<unsigned char>(c)))
            c = '_';
    }
    // A single dot stays, a run of two or more is replaced whole: "a.b" is kept, "a...b" becomes
    // "a___b". The bound i + 1 < size also covers an empty name.
    for (std::size_t i = 0; i + 1 < safe.size(); ++i) {
        if (safe[i] != '.' || safe[i + 1] != '.')
            continue;
        std::size_t end = i;
        while (end < safe.size() && safe[end] == '.')
            safe[end++] = '_';
        i = end;
    }
    return safe;
}

std::string replay::SingleSavePath(std::string_view folder,
                                   std::string_view user,
                                   std::uint32_t time) {
    return platform::JoinPath(folder, SafeFileNamePart(user) + "_" + SaveTimeText(time) + "_.rep");
}

std::string replay::SaveAllFolder(std::string_view folder,
                                  std::string_view user,
                                  std::uint32_t time) {
    return platform::JoinPath(folder, SafeFileNamePart(user) + "_" + SaveTimeText(time) + "_");
}

std::string replay::CopyPath(const std::string& path, unsigned copy) {
    if (copy <= 1)
        return path;
    const std::string suffix = "_" + std::to_string(copy);
    const bool hasExtension =
        path.size() >= kExtension.size() &&
        std::string_view(path).substr(path.size() - kExtension.size()) == kExtension;
    if (!hasExtension)
        return path + suffix;
    // The number goes before the extension so the file keeps its type: "a.rep" with copy 2 gives
    // "a_2.rep".
    return path.substr(0, path.size() - kExtension.size()) + suffix + std::string(kExtension);
}

std::string replay::UnusedPath(const std::string& path) {
    std::string candidate = path;
    // Each candidate is built from path, not from the previous candidate, so suffixes do not pile
    // up as "_2_3".
    for (unsigned copy = 2; Exists(candidate) && copy <= kMaxCopies; ++copy)
        candidate = CopyPath(path, copy);
    return candidate;
}
