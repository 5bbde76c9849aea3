#pragma once
// Path helpers. Game code builds names with backslashes ("image\Mark.png", "%s\%s\"); these turn
// them into Linux paths.

#include <string>
#include <string_view>

namespace platform {

// Maps every '\' to '/' and collapses runs of separators into one. A trailing separator stays,
// so a folder written "replay\" keeps its folder form.
std::string NormalizePath(std::string_view path);

// Joins two parts with one separator between them, then normalises. Either part may be written
// with backslashes and may already carry the separator; an empty part adds nothing but the
// separator ("dir" + "" gives "dir/").
std::string JoinPath(std::string_view head, std::string_view tail);

// The folder of the running executable (from /proc/self/exe), without a trailing separator;
// empty when the link cannot be read.
std::string ExecutableFolder();

// The absolute path of the running executable; empty when the link cannot be read.
std::string ExecutablePath();

}  // namespace platform
