#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        return 0;
    }
    const AudioStream stream = m_next++;
    m_streams[stream].chunk = chunk;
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

bool SdlAudio::OwnsChannel(const Stream& stream) const {
    return stream.channel >= 0 && Mix_GetChunk(stream.channel) == stream.chunk;
}

bool SdlAudio::Play(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    Stream& s = it->second;
    if (OwnsChannel(s)) {
        Mix_HaltChannel(s.channel);
    }
    const int loops = s.loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, s.chunk, loops);
    if (channel < 0) {
        // Every channel is busy: make room for more sounds at once.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, s.chunk, loops);
    }
    s.channel = channel;
    return channel >= 0;
}

bool SdlAudio::IsPlaying(AudioStream stream) const {
    auto it = m_streams.find(stream);
    return it != m_streams.end() && OwnsChannel(it->second) && Mix_Playing(it->second.channel) != 0;
}

bool SdlAudio::Stop(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    if (OwnsChannel(it->second)) {
        Mix_HaltChannel(it->second.channel);
    }
    it->second.channel = -1;
    return true;
}

void SdlAudio::FreeStream(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return;
    }
    if (OwnsChannel(it->second)) {
        Mix_HaltChannel(it->second.channel);
    }
    Mix_FreeChunk(it->second.chunk);
    m_streams.erase(it);
}

void SdlAudio::Shutdown() {
    if (!m_ready) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [id, s] : m_streams) {
        Mix_FreeChunk(s.chunk);
    }
    m_streams.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_ready = false;
}

}  // namespace platform
