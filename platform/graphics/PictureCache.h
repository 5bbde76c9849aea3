#pragma once
// The process's decoded pictures by path: however many controls and panels show a file, it is
// decoded once. A file that changed on disk since (another size, modification time or file) is
// decoded again; one that cannot be decoded is remembered as such until it changes. Files
// with the same bytes under other paths (the card sheets of two skins) share one decode.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/graphics/Surface.h"

namespace platform {

class PictureCache {
public:
    // The one cache of the process (the pictures every CSkinImage loads).
    static PictureCache& Process();

    // The decoded picture of the PNG file at path, decoded now when the cache has none for the
    // file as it is on disk. The game's backslash separators are accepted; the picture is named
    // by path as given. Null when the file is missing or not a picture.
    std::shared_ptr<const Surface> Load(const std::string& path);

    // Decodes so far, for tests and benchmarks.
    std::size_t Decodes() const;
    // Forgets every picture; pictures already handed out stay valid.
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
        std::shared_ptr<const Surface> picture;  // null: the file is no picture
    };

    // A decoded file by its bytes: their hash and size, the file it was read from.
    struct Content {
        std::string file;
        std::shared_ptr<const Surface> picture;
    };
    // The decoded picture of a file holding bytes, if another path with the same bytes has
    // one (checked byte by byte against that file).
    std::shared_ptr<const Surface> SameBytes(std::uint64_t key, const std::string& bytes) const;

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
    std::unordered_map<std::uint64_t, Content> m_contents;
    std::size_t m_decodes = 0;
};

}  // namespace platform
