// The sprite-list reader: cartConfig.xml read by the sprite engine, then every record played,
// ticked, drawn into a recording canvas and stopped. The frames are drawn after the first tick
// and after the last, where each record is furthest along its strip; the draws between them
// take the same paths.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSandbox.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/system/Log.h"
#include "widgets/CartManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzSandbox& sandbox = fuzz::FuzzSandbox::Get();
    const platform::LogCapture capture;
    // This target's process owns the sandbox's sprite list: the pictures it names are found
    // beside it.
    if (!sandbox.Write(CCartManager::kConfigFile,
                       std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    CCartManager sprites;
    if (!sprites.LoadConfig(sandbox.Path(), nullptr, CRect(0, 0, 1024, 768)))
        return 0;
    for (int id = 0; id < sprites.GetCount(); ++id)
        sprites.Play(id);
    platform::RecordingDC dc(CSize(1024, 768));
    constexpr int kTicks = 20;
    for (int tick = 0; tick < kTicks; ++tick) {
        static_cast<void>(sprites.OnTimer(false));
        if (tick == 0 || tick == kTicks - 1)
            sprites.Draw(&dc);
    }
    sprites.Stop(0);
    sprites.StopAll();
    return 0;
}
