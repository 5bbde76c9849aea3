#pragma once
// The program's audio service over SDL2_mixer. A stream is a file opened as music (its headers
// read, nothing decoded); a file that cannot be opened so, or MPEG audio with a damaged frame
// (platform/audio/Mp3Check.h), is refused with one log line. A looping
// stream plays through the mixer's music stream, decoded as it plays, so memory stays flat
// however long the music; SDL_mixer has one music stream, so a looping stream that starts stops
// the one before. Other streams are short effects: decoded once into a sample chunk on their
// first play, kept for the next, freed with the stream, each play on a mixer channel of its own
// so several mix at once. Without an audio device Init fails, says so once in the log
// (platform/system/Log.h), and every later call is a silent no-op.

#include <map>
#include <string>

#include "platform/audio/AudioService.h"

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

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
        std::string path;
        Mix_Music* music = nullptr;  // opened at creation
        Mix_Chunk* chunk = nullptr;  // decoded at the first play as an effect
        bool loop = false;
        int channel = -1;  // the channel of the last effect play, -1 none
    };

    bool OwnsChannel(const Stream& stream) const;
    bool OwnsMusic(AudioStream stream) const;
    void Halt(AudioStream id, Stream& s);
    static void Release(Stream& s);

    bool m_ready = false;
    bool m_reportedNoDevice = false;
    AudioStream m_next = 1;
    AudioStream m_musicStream = 0;  // the stream playing as music, 0 none
    std::map<AudioStream, Stream> m_streams;
};

}  // namespace platform
