#pragma once
// The process's picture files by path: however many controls and panels show a file, it is
// opened as one PictureFile, whose size is read from the file's header at once and whose pixels
// are decoded once, when first drawn. A file that changed on disk since (another size,
// modification time or file) is opened again; one that is no picture is remembered as such
// until it changes. Files with the same bytes under other paths (the card sheets of two skins)
// share one decode.

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/graphics/PictureFile.h"
#include "platform/graphics/Surface.h"

namespace platform {

class PictureCache {
public:
    PictureCache();

    // The one cache of the process (the pictures every CSkinImage loads).
    static PictureCache& Process();

    // The PNG file at path, its size read now and its pixels decoded when first asked for. The
    // game's backslash separators are accepted; the pixels are named by path as given. Null when
    // the file is missing or refused before its pixels (not a PNG, too large, not a file).
    std::shared_ptr<PictureFile> Open(const std::string& path);
    // The same, decoded now. Null also when the pixels do not decode.
    std::shared_ptr<const Surface> Load(const std::string& path);

    // Decodes so far, for tests and benchmarks.
    std::size_t Decodes() const;
    // Whether the file opened as path has been decoded, for tests.
    bool IsDecoded(const std::string& path) const;
    // Forgets every file; files and pictures already handed out stay valid.
    void Clear();

private:
    // What tells a file apart from its earlier self.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool operator==(const Stamp& other) const;
    };
    struct Entry {
        Stamp stamp;
        std::shared_ptr<PictureFile> file;  // null: the file is no picture
    };
    class Decoder;

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
    std::shared_ptr<Decoder> m_decoder;  // shared with the files, which may outlive the cache
};

}  // namespace platform
