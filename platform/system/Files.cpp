#include "platform/system/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(int f) : fd(f) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0)
        return true;
    return errno == EEXIST && FolderExists(path);
}

std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::size_t maxBytes,
                                         ReadError* error) {
    auto fail = [error](ReadError e) -> std::optional<std::string> {
        if (error)
            *error = e;
        return std::nullopt;
    };
    if (error)
        *error = ReadError::None;
    // Non-blocking so that a pipe or device named like a file does not hang the open; reads of
    // a regular file are not affected.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0)
        return fail(errno == ENOENT ? ReadError::Missing : ReadError::CannotOpen);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(ReadError::CannotOpen);
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(ReadError::TooLarge);

    // Read in chunks rather than trusting the size: the file may change while it is read.
    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(ReadError::CannotOpen);
        }
        if (n == 0)
            break;
        if (data.size() + static_cast<size_t>(n) > maxBytes)
            return fail(ReadError::TooLarge);
        data.append(chunk, static_cast<size_t>(n));
    }
    return data;
}

bool WriteWholeFile(const std::string& path, std::string_view data) {
    // A file that already holds these bytes stays as it is: the flush to disk and the rename
    // cost milliseconds, and the options are written back unchanged at every start.
    if (const auto old = ReadWholeFile(path, data.size()); old && *old == data)
        return true;
    // A name of its own per write, so two writers never share (and empty) one temporary file.
    std::string temp = path + ".XXXXXX";
    FileDescriptor file(::mkstemp(temp.data()));
    if (file.fd < 0)
        return false;
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool written = ::fchmod(file.fd, mode) == 0 && WriteAll(file.fd, data);
    // On disk before it replaces the old file, so a crash leaves one whole file or the other.
    if (written && ::fsync(file.fd) != 0)
        written = false;
    if (::close(file.Release()) != 0)
        written = false;
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);  // the rename itself; a folder that cannot be synced is no failure
    return true;
}

FileLock::FileLock(const std::string& path) {
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return;
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        ::close(m_fd);  // closing releases the lock
}

}  // namespace platform
