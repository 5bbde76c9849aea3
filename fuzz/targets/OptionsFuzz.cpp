// The options reader: gameConfig.xml read into the options holder, written back into the same
// file, and read again; the second reading must give what the first gave.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>

#include "client/GameOption.h"
#include "fuzz/FuzzSandbox.h"
#include "platform/system/Log.h"

namespace {

auto Fields(const CGameOption& o) {
    return std::tuple(o.m_bRemberMode, o.m_cbCurrentMode, o.m_cbCurCardRule, o.m_bSoundEffect,
                      o.m_bCartEffect, o.m_bBGM, o.m_bLookOn, o.m_strDIYBGMPath, o.m_strReplayPath,
                      o.m_nVoiceMode, o.m_wDirectionMode, o.m_nReplayPlayer, o.m_nReplayLookOn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzSandbox& sandbox = fuzz::FuzzSandbox::Get();
    static const std::string folder = sandbox.File("options");
    static const bool made = std::filesystem::create_directories(folder) || true;
    static_cast<void>(made);
    const platform::LogCapture capture;
    if (!sandbox.Write("options/gameConfig.xml",
                       std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    CGameOption first;
    first.SetConfigFolder(folder);
    if (!first.LoadConfig() || !first.SaveConfig())
        return 0;
    CGameOption second;
    second.SetConfigFolder(folder);
    if (!second.LoadConfig() || Fields(first) != Fields(second))
        __builtin_trap();
    return 0;
}
