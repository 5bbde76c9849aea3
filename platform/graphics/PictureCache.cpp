#include "platform/graphics/PictureCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "platform/graphics/PngFile.h"

namespace platform {

bool PictureCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

namespace {

// Files above this are decoded by path alone (the decoder refuses far smaller pictures).
constexpr std::size_t kMaxComparedBytes = 64 << 20;

std::uint64_t ContentKey(const std::string& bytes) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a over the bytes, then the size
    for (const char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return (h ^ bytes.size()) * 0x100000001B3ull;
}

}  // namespace

// Decodes the files' pixels: a file is read once, and its bytes decoded unless a file with the
// same bytes was decoded before, whose pixels it then shares.
class PictureCache::Decoder : public PictureDecoder {
public:
    Surface Decode(const std::string& name, const std::string& file) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string bytes;
        if (!ReadPictureFile(file, bytes, kMaxComparedBytes)) {
            ++m_decodes;
            Surface picture;
            if (DecodePngFile(file, picture))
                picture.SetName(name);
            return picture;
        }
        const std::uint64_t key = ContentKey(bytes);
        if (const Surface* same = SameBytes(key, bytes))
            return same->Share(name);
        ++m_decodes;
        Surface picture;
        if (!DecodePngMemory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             picture)) {
            return picture;
        }
        picture.SetName(name);
        m_contents[key] = Content{file, picture.Share(file)};
        return picture;
    }

    std::size_t Decodes() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_decodes;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_contents.clear();
    }

private:
    // A decoded file by its bytes' key: the file it was read from, its pixels.
    struct Content {
        std::string file;
        Surface pixels;
    };
    // The pixels of a file decoded before with these bytes (checked byte by byte against that
    // file as it is now), or null.
    const Surface* SameBytes(std::uint64_t key, const std::string& bytes) const {
        const auto it = m_contents.find(key);
        if (it == m_contents.end())
            return nullptr;
        std::string earlier;
        if (!ReadPictureFile(it->second.file, earlier, kMaxComparedBytes) || earlier != bytes)
            return nullptr;
        return &it->second.pixels;
    }

    mutable std::mutex m_mutex;
    std::unordered_map<std::uint64_t, Content> m_contents;
    std::size_t m_decodes = 0;
};

PictureCache::PictureCache() : m_decoder(std::make_shared<Decoder>()) {}

PictureCache& PictureCache::Process() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<PictureFile> PictureCache::Open(const std::string& path) {
    std::string file(path);
    std::replace(file.begin(), file.end(), '\\', '/');
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return nullptr;
    const Stamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};

    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(path);
    if (it != m_entries.end() && it->second.stamp == stamp)
        return it->second.file;
    std::shared_ptr<PictureFile> opened;
    if (const std::optional<CSize> size = ReadPngSize(file))
        opened = std::make_shared<PictureFile>(path, file, *size, m_decoder);
    m_entries[path] = Entry{stamp, opened};
    return opened;
}

std::shared_ptr<const Surface> PictureCache::Load(const std::string& path) {
    std::shared_ptr<PictureFile> file = Open(path);
    if (!file || file->Pixels().IsNull())
        return nullptr;
    const Surface* pixels = &file->Pixels();
    return std::shared_ptr<const Surface>(std::move(file), pixels);
}

std::size_t PictureCache::Decodes() const {
    return m_decoder->Decodes();
}

bool PictureCache::IsDecoded(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.find(path);
    return it != m_entries.end() && it->second.file && it->second.file->IsDecoded();
}

void PictureCache::Clear() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
    }
    m_decoder->Clear();
}

}  // namespace platform
