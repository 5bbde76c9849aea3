#pragma once
// The program's audio service over SDL2_mixer. Each stream is a file decoded into a sample chunk
// and played on a mixer channel of its own, so several sounds mix at once. Without an audio
// device Init fails, says so once in the log (platform/system/Log.h), and every later call is a
// silent no-op.

#include <map>
#include <string>

#include "platform/audio/AudioService.h"

struct Mix_Chunk;

namespace platform {

class SdlAudio final : public AudioService {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Init() override;
    bool IsReady() const override { return m_ready; }
    AudioStream CreateStream(const std::string& path) override;
    // Takes effect at the next Play.
    bool SetLoop(AudioStream stream, bool loop) override;
    bool Play(AudioStream stream) override;
    bool IsPlaying(AudioStream stream) const override;
    bool Stop(AudioStream stream) override;
    void FreeStream(AudioStream stream) override;
    void Shutdown() override;

private:
    struct Stream {
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
        int channel = -1;  // the channel of the last Play, -1 none
    };

    bool OwnsChannel(const Stream& stream) const;

    bool m_ready = false;
    bool m_reportedNoDevice = false;
    AudioStream m_next = 1;
    std::map<AudioStream, Stream> m_streams;
};

}  // namespace platform
