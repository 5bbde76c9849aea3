#pragma once
// The names replays are saved under. A hand saved by itself is "<folder>/<user>_<time>_.rep"; at
// the end of a match or bean-stake series every document goes into "<folder>/<user>_<time>_" as
// "_<its start time>.rep". The user's name comes from the platform, so it is made safe before it
// becomes part of a name, and a name already taken by another document gets a copy number.

#include <cstdint>
#include <string>
#include <string_view>

namespace replay {

// The time in replay file and folder names (local time).
inline constexpr const char* kSaveTimeFormat = "%Y-%m-%d_%H_%M_%S";

// The local time of a calendar time in kSaveTimeFormat.
std::string SaveTimeText(std::uint32_t time);

// name as one part of a file name: path separators, control characters and the characters file
// systems refuse become '_', and so does every dot of a ".." run, so that the part can neither
// leave its folder nor name a folder above it.
std::string SafeFileNamePart(std::string_view name);

// "<folder>/<safe user>_<time>_.rep".
std::string SingleSavePath(std::string_view folder, std::string_view user, std::uint32_t time);
// "<folder>/<safe user>_<time>_", the folder of a save of every document.
std::string SaveAllFolder(std::string_view folder, std::string_view user, std::uint32_t time);

// path with "_<copy>" before its ".rep" (or at its end without one); copy 1 is path itself.
std::string CopyPath(const std::string& path, unsigned copy);
// The first of path, its copy 2, copy 3, ... that names nothing on disk yet.
std::string UnusedPath(const std::string& path);

}  // namespace replay
