#pragma once
// Opens a web page in the user's browser. The program's opener runs xdg-open with the address as
// its one argument through posix_spawnp: no shell ever sees the address. Tests inject their own
// opener, or another program in place of xdg-open.

#include <string>

namespace platform {

class WebPageOpener {
public:
    virtual ~WebPageOpener() = default;
    // False when the address is refused or the opener cannot be started.
    virtual bool Open(const std::string& address) = 0;
};

// Only http and https addresses are opened; anything else (a local file, an address that the
// opener could take for an option) is refused.
bool IsWebAddress(const std::string& address);

class SpawnWebPageOpener final : public WebPageOpener {
public:
    explicit SpawnWebPageOpener(std::string program = "xdg-open") : m_program(std::move(program)) {}
    // Starts the program and returns without waiting; the child is reaped in the background.
    bool Open(const std::string& address) override;

private:
    std::string m_program;
};

}  // namespace platform
