#pragma once
// A shared library loaded at run time (dlopen), its exported functions looked up by name (dlsym)
// and unloaded when the object goes (dlclose). Failures are results: an empty library, a null
// symbol, and the loader's message in LastError().

#include <string>

namespace platform {

class PluginLibrary {
public:
    PluginLibrary() = default;
    ~PluginLibrary() { Unload(); }
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;
    PluginLibrary(PluginLibrary&& other) noexcept;
    PluginLibrary& operator=(PluginLibrary&& other) noexcept;

    // Loads the library at path (a file name without a folder is searched the usual way),
    // unloading the one held before. False when it cannot be loaded.
    [[nodiscard]] bool Load(const std::string& path);
    bool IsLoaded() const { return m_handle != nullptr; }
    // The exported symbol, null when it is missing or no library is loaded.
    void* Symbol(const std::string& name) const;
    // The exported function of type Fn (a function pointer type), null when missing.
    template <typename Fn>
    Fn Function(const std::string& name) const {
        return reinterpret_cast<Fn>(Symbol(name));
    }
    void Unload();
    const std::string& LastError() const { return m_error; }

private:
    void* m_handle = nullptr;
    mutable std::string m_error;
};

}  // namespace platform
