/*
 * Builds the process's temporary resource folder and removes it at exit. The environment variable
 * is set only once the folder is filled; failing to make the folder or write the options aborts.
 */
#include "fuzz/FuzzSandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/client/SandboxOptions.h"

namespace fuzz {

const FuzzSandbox& FuzzSandbox::Get() {
    static const FuzzSandbox sandbox;
    return sandbox;
}

FuzzSandbox::FuzzSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvelt-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern is the real path only after this call.
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    m_path = pattern;
    namespace fs = std::filesystem;
    // The layout and sprite files are copied, so a target can rewrite them; the picture and
    // sound folders stay where the build put them.
    const fs::path resources(MORVELT_RESOURCE_DIR);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(resources, error)) {
        std::error_code ignored;
        const fs::path target = fs::path(m_path) / entry.path().filename();
        if (entry.is_directory(ignored))
            fs::create_directory_symlink(entry.path(), target, ignored);
        else if (entry.path().extension() == ".xml")
            fs::copy_file(entry.path(), target, ignored);
    }
    // Comes after the copy loop, so that it replaces a copied gameConfig.xml.
    if (!Write("gameConfig.xml", kSandboxOptions))
        std::abort();
    ::setenv("MORVELT_RESOURCES", m_path.c_str(), 1);
}

FuzzSandbox::~FuzzSandbox() {
    std::error_code ignored;
    // remove_all deletes the directory links themselves and does not follow them, so the build's
    // folders stay.
    std::filesystem::remove_all(m_path, ignored);
}

bool FuzzSandbox::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace fuzz
