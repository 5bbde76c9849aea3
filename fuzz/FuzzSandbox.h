#pragma once
// The one folder a fuzz target works in: a fresh temporary folder, made once per process, that
// is both the resource folder and the configuration folder. It holds copies of the built layout,
// sprite and options files, and the pictures are read from the built resource folder.

#include <string>

namespace fuzz {

class FuzzSandbox {
public:
    // The process's sandbox, made (and MORVELT_RESOURCES pointed at it) on first use.
    static const FuzzSandbox& Get();

    const std::string& Path() const { return m_path; }
    // Path() + "/" + name.
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    // Writes bytes as the file name in the sandbox; false when it cannot be written.
    bool Write(const std::string& name, const std::string& bytes) const;

    ~FuzzSandbox();
    FuzzSandbox(const FuzzSandbox&) = delete;
    FuzzSandbox& operator=(const FuzzSandbox&) = delete;

private:
    FuzzSandbox();
    std::string m_path;
};

}  // namespace fuzz
