#include "platform/graphics/PictureCache.h"

#include <sys/stat.h>

#include <algorithm>

namespace platform {

bool PictureCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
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
    ++m_decodes;
    auto picture = std::make_shared<Surface>();
    std::shared_ptr<const Surface> result;
    if (picture->LoadPng(file)) {
        picture->SetName(path);
        result = std::move(picture);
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
}

}  // namespace platform
