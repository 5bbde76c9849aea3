/*
 * Keeps one dlopen handle with a single owner: moving hands the handle over and leaves the source
 * empty. A successful Symbol call does not clear m_error, so LastError describes a lookup only
 * after a null result.
 */
#include "platform/system/PluginLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace platform {

PluginLibrary::PluginLibrary(PluginLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_error(std::move(other.m_error)) {}

PluginLibrary& PluginLibrary::operator=(PluginLibrary&& other) noexcept {
    if (this != &other) {
        // The held library goes first, since overwriting its handle would leak it.
        Unload();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_error = std::move(other.m_error);
    }
    return *this;
}

bool PluginLibrary::Load(const std::string& path) {
    Unload();
    m_error.clear();
    if (path.empty()) {
        m_error = "no library name";
        return false;
    }
    // RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL
    // keeps the library's symbols from resolving references in libraries loaded later.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        const char* why = dlerror();
        m_error = why != nullptr ? why : "cannot load " + path;
        return false;
    }
    return true;
}

void* PluginLibrary::Symbol(const std::string& name) const {
    if (m_handle == nullptr) {
        m_error = "no library loaded";
        return nullptr;
    }
    // Discards an older loader message, so the dlerror call below reports this lookup.
    dlerror();
    void* symbol = dlsym(m_handle, name.c_str());
    if (symbol == nullptr) {
        const char* why = dlerror();
        m_error = why != nullptr ? why : name + " not found";
    }
    return symbol;
}

void PluginLibrary::Unload() {
    if (m_handle != nullptr) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

}  // namespace platform
