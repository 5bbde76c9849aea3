#pragma once
// Whole-file reads and writes, existence tests and one-level folder creation.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool FileExists(const std::string& path);    // a regular file (or a link to one)
bool FolderExists(const std::string& path);  // a directory (or a link to one)

// Creates one folder level (the parent must exist). True when the folder exists afterwards,
// including when it was already there.
bool CreateFolder(const std::string& path);

enum class ReadError { None, CannotOpen, TooLarge };

// Reads a whole file, refusing one larger than maxBytes before reading it.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::size_t maxBytes,
                                         ReadError* error = nullptr);

// Writes a whole file through a temporary file beside it that is renamed over the target, so a
// failed write leaves the old file intact. True when the new content is in place.
bool WriteWholeFile(const std::string& path, std::string_view data);

}  // namespace platform
