/*
 * Plays sounds through SDL_mixer by two routes: a looping stream takes the mixer's single music
 * slot, any other gets a mixing channel of its own. Init opens the device, CreateStream vets a
 * file and hands out an id, and Play picks the route from the loop flag as it stands at that
 * moment. Stopping, restarting and freeing all go through Halt, which first checks what the stream
 * still owns, since channels and the music slot pass from one stream to another.
 */
#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/Mp3Check.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kInitialChannels = 16;
}  // namespace

SdlAudio::~SdlAudio() {
    Shutdown();
}

bool SdlAudio::Init() {
    if (m_ready) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Both failure paths share this flag, so repeated Init calls without a device log one
        // line.
        if (!m_reportedNoDevice) {
            Log(std::string("audio: no audio device, running silent (") + SDL_GetError() + ")");
            m_reportedNoDevice = true;
        }
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        if (!m_reportedNoDevice) {
            Log(std::string("audio: no audio device, running silent (") + Mix_GetError() + ")");
            m_reportedNoDevice = true;
        }
        // Undoes the earlier steps in reverse, so a later Init starts from the beginning.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kInitialChannels);
    m_ready = true;
    return true;
}

AudioStream SdlAudio::CreateStream(const std::string& path) {
    if (!m_ready) {
        return 0;
    }
    // MPEG audio is walked frame by frame first: the mixer would play damaged frames as noise.
    if (LooksLikeMpegAudio(path)) {
        if (const auto why = CheckMp3File(path)) {
            Log("audio: cannot decode " + path + " (" + *why + ")");
            return 0;
        }
    }
    // Opening it as music reads the headers only: a file that cannot be decoded is refused here,
    // and nothing is decoded until it plays.
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) {
        Log("audio: cannot decode " + path + " (" + Mix_GetError() + ")");
        return 0;
    }
    const AudioStream stream = m_next++;
    Stream& s = m_streams[stream];
    s.path = path;
    s.music = music;
    return stream;
}

bool SdlAudio::SetLoop(AudioStream stream, bool loop) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    it->second.loop = loop;
    return true;
}

// The mixer reuses channels. If A ended on channel 3 and B now plays there, A still remembers 3,
// but the chunk found on it is B's, so stopping A leaves B alone. The null test matters because an
// unused channel has a null chunk too.
bool SdlAudio::OwnsChannel(const Stream& stream) const {
    return stream.chunk != nullptr && stream.channel >= 0 &&
           Mix_GetChunk(stream.channel) == stream.chunk;
}

bool SdlAudio::OwnsMusic(AudioStream stream) const {
    return stream != 0 && m_musicStream == stream && Mix_PlayingMusic() != 0;
}

// Both routes are checked because the loop flag may have changed since the last Play. The
// ownership test also keeps channel -1 from reaching Mix_HaltChannel, where it would mean every
// channel.
void SdlAudio::Halt(AudioStream id, Stream& s) {
    if (OwnsChannel(s)) {
        Mix_HaltChannel(s.channel);
    }
    s.channel = -1;
    if (m_musicStream == id) {
        Mix_HaltMusic();
        m_musicStream = 0;
    }
}

bool SdlAudio::Play(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    Stream& s = it->second;
    // A stream remembers one channel only, so an earlier run left playing could no longer be
    // stopped.
    Halt(stream, s);
    if (s.loop) {
        // The looping background goes through the music stream, decoded as it plays.
        if (Mix_PlayMusic(s.music, -1) != 0) {
            return false;
        }
        // Starting a second looping stream takes the slot over, and the former one then reports
        // that it is not playing.
        m_musicStream = stream;
        return true;
    }
    // A short effect is decoded once, on its first play, and kept for the next ones.
    if (s.chunk == nullptr) {
        s.chunk = Mix_LoadWAV(s.path.c_str());
        if (s.chunk == nullptr) {
            Log("audio: cannot decode " + s.path + " (" + Mix_GetError() + ")");
            return false;
        }
    }
    int channel = Mix_PlayChannel(-1, s.chunk, 0);
    if (channel < 0) {
        // Every channel is busy: make room for more sounds at once.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        // Asking with -1 only returns the current count, so 16 channels become 32 before this
        // second try.
        channel = Mix_PlayChannel(-1, s.chunk, 0);
    }
    s.channel = channel;
    return channel >= 0;
}

bool SdlAudio::IsPlaying(AudioStream stream) const {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    // A finished chunk stays assigned to its channel, so owning the channel is not enough.
    return OwnsMusic(stream) || (OwnsChannel(it->second) && Mix_Playing(it->second.channel) != 0);
}

bool SdlAudio::Stop(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    Halt(stream, it->second);
    return true;
}

// Callers silence the stream first. A chunk is present only if the stream was played without
// looping.
void SdlAudio::Release(Stream& s) {
    if (s.chunk != nullptr) {
        Mix_FreeChunk(s.chunk);
    }
    if (s.music != nullptr) {
        Mix_FreeMusic(s.music);
    }
    s.chunk = nullptr;
    s.music = nullptr;
}

void SdlAudio::FreeStream(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return;
    }
    Halt(stream, it->second);
    Release(it->second);
    m_streams.erase(it);
}

void SdlAudio::Shutdown() {
    if (!m_ready) {
        return;
    }
    // Everything is silenced, then released while the mixer is still open, and only then is the
    // device closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_musicStream = 0;
    for (auto& [id, s] : m_streams) {
        Release(s);
    }
    m_streams.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_ready = false;
}

}  // namespace platform
