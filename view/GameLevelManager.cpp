/*
 * Turns a platform library name into the path of the shared library that CreateInstance loads, and
 * defines the interface id passed to its create function.
 */
#include "view/GameLevelManager.h"

#include "platform/system/Paths.h"

const view::InterfaceId CGameLevelManagerHelper::kInterfaceID = {
    0x850E5617,
    0x4EAB,
    0x4F2E,
    {0xAE, 0x11, 0xEF, 0xA3, 0x22, 0x65, 0xE0, 0xC2}};

std::string MapSharedLibraryName(const std::string& module) {
    if (module.find('/') != std::string::npos)
        return module;
    std::string base = module;
    const std::string dll = ".dll";
    // The strict size test keeps a bare ".dll" from becoming an empty name.
    if (base.size() > dll.size() && base.compare(base.size() - dll.size(), dll.size(), dll) == 0)
        base.resize(base.size() - dll.size());
    const std::string folder = platform::ExecutableFolder();
    const std::string file = "lib" + base + ".so";
    return folder.empty() ? file : platform::JoinPath(folder, file);
}
