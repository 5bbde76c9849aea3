/*
 * Opens streams by file name and owns those started by Play until they finish or the player is
 * destroyed. Play first frees finished streams, then opens, starts and records the new one.
 */
#include "client/SoundPlayer.h"

#include <algorithm>

#include "platform/system/Paths.h"

namespace client {

SoundPlayer::SoundPlayer(platform::AudioService& audio, LogSink log)
    : m_audio(audio), m_log(std::move(log)) {}

SoundPlayer::~SoundPlayer() {
    for (platform::AudioStream stream : m_playing) {
        m_audio.FreeStream(stream);
    }
}

platform::AudioStream SoundPlayer::Open(const std::string& name) {
    // Returns before the log step, so a name tried while audio is not ready is not marked as
    // reported.
    if (!m_audio.IsReady()) {
        return 0;
    }
    const std::string path = platform::JoinPath(m_folder, name);
    const platform::AudioStream stream = m_audio.CreateStream(path);
    // The insert runs only after a failure, and its result is true just the first time for that
    // name.
    if (stream == 0 && m_reported.insert(name).second && m_log) {
        m_log("sound: cannot play " + path);
    }
    return stream;
}

void SoundPlayer::FreeFinished() {
    auto finished =
        std::remove_if(m_playing.begin(), m_playing.end(), [this](platform::AudioStream stream) {
            if (m_audio.IsPlaying(stream)) {
                return false;
            }
            m_audio.FreeStream(stream);
            return true;
        });
    m_playing.erase(finished, m_playing.end());
}

platform::AudioStream SoundPlayer::Play(const std::string& name) {
    FreeFinished();
    const platform::AudioStream stream = Open(name);
    if (stream == 0) {
        return 0;
    }
    if (!m_audio.Play(stream)) {
        // Not yet in m_playing, so it must be freed here or it would leak.
        m_audio.FreeStream(stream);
        return 0;
    }
    m_playing.push_back(stream);
    return stream;
}

platform::AudioStream SoundPlayer::OpenLoop(const std::string& name) {
    // The loop stays out of m_playing; freeing it is left to the caller.
    const platform::AudioStream stream = Open(name);
    if (stream != 0) {
        m_audio.SetLoop(stream, true);
    }
    return stream;
}

}  // namespace client
