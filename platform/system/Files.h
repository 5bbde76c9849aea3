#pragma once
// Whole-file reads and writes, an advisory file lock, existence tests and one-level folder
// creation.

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

enum class ReadError { None, Missing, CannotOpen, TooLarge };

// Reads a whole file, refusing one larger than maxBytes before reading it.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::size_t maxBytes,
                                         ReadError* error = nullptr);

// Writes a whole file through a temporary file of its own beside it, flushed to disk and renamed
// over the target, so a failed or interrupted write leaves the old file whole. True when the new
// content is in place. A file that holds the content already is left untouched.
[[nodiscard]] bool WriteWholeFile(const std::string& path, std::string_view data);

// An exclusive advisory lock (flock) on a lock file, held until destruction; it waits for other
// holders. Locked() is false when the lock file cannot be opened or locked.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace platform
