#include "platform/system/WebPageOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

extern char** environ;

namespace platform {

bool IsWebAddress(const std::string& address) {
    const auto starts = [&](const char* scheme) { return address.rfind(scheme, 0) == 0; };
    if (!starts("http://") && !starts("https://")) {
        return false;
    }
    for (unsigned char c : address) {
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

bool SpawnWebPageOpener::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        return false;
    }
    std::vector<char*> argv{const_cast<char*>(m_program.c_str()),
                            const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, m_program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // The opener usually hands the page to a running browser and exits; reap it off the UI
    // thread so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
