#include "platform/graphics/PictureCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

bool PictureCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

namespace {

// Files above this are decoded by path alone (the decoder refuses far smaller pictures).
constexpr off_t kMaxComparedBytes = 64 << 20;

// The whole regular file at path, when it is no larger than the limit.
bool ReadBytes(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::uint64_t ContentKey(const std::string& bytes) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a over the bytes, then the size
    for (const char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return (h ^ bytes.size()) * 0x100000001B3ull;
}

}  // namespace

std::shared_ptr<const Surface> PictureCache::SameBytes(std::uint64_t key,
                                                       const std::string& bytes) const {
    const auto it = m_contents.find(key);
    if (it == m_contents.end())
        return nullptr;
    std::string earlier;
    if (!ReadBytes(it->second.file, earlier) || earlier != bytes)
        return nullptr;
    return it->second.picture;
}

PictureCache& PictureCache::Process() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<const Surface> PictureCache::Load(const std::string& path) {
    std::string file(path);
    std::replace(file.begin(), file.end(), '\\', '/');
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return nullptr;
    const Stamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};

    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(path);
    if (it != m_entries.end() && it->second.stamp == stamp)
        return it->second.picture;
    // A file the size of a picture is read once to find identical files under other paths.
    std::string bytes;
    std::uint64_t key = 0;
    const bool compared = S_ISREG(info.st_mode) && info.st_size <= kMaxComparedBytes &&
                          ReadBytes(file, bytes) &&
                          static_cast<off_t>(bytes.size()) == info.st_size;
    if (compared) {
        key = ContentKey(bytes);
        if (const std::shared_ptr<const Surface> same = SameBytes(key, bytes)) {
            auto shared = std::make_shared<Surface>(same->Share(path));
            m_entries[path] = Entry{stamp, shared};
            return shared;
        }
    }
    ++m_decodes;
    auto picture = std::make_shared<Surface>();
    std::shared_ptr<const Surface> result;
    if (picture->LoadPng(file)) {
        picture->SetName(path);
        result = std::move(picture);
        if (compared)
            m_contents[key] = Content{file, result};
    }
    m_entries[path] = Entry{stamp, result};
    return result;
}

std::size_t PictureCache::Decodes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_decodes;
}

void PictureCache::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_contents.clear();
}

}  // namespace platform
