#pragma once
// Plays the game's sound files through the audio service: each sound is a new stream opened from
// the sound folder and played from its start, so several overlap. Streams that have finished are
// freed before the next sound starts (and all at Shutdown), so none pile up over a long session.
// A file that can't be opened plays nothing and is named in the log once.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioService.h"

namespace client {

class SoundPlayer {
public:
    using LogSink = std::function<void(const std::string&)>;

    SoundPlayer(platform::AudioService& audio, LogSink log);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The folder the names are relative to (with or without a trailing separator).
    void SetFolder(std::string folder) { m_folder = std::move(folder); }
    const std::string& Folder() const { return m_folder; }

    // Plays one file once; its stream, or 0 when the file could not be opened.
    platform::AudioStream Play(const std::string& name);
    // Opens a file as a looping stream, stopped (the music); 0 when it could not be opened.
    platform::AudioStream OpenLoop(const std::string& name);

    // Streams started by Play and not yet freed.
    std::size_t LiveStreams() const { return m_playing.size(); }

private:
    platform::AudioStream Open(const std::string& name);
    void FreeFinished();

    platform::AudioService& m_audio;
    LogSink m_log;
    std::string m_folder;
    std::vector<platform::AudioStream> m_playing;
    std::set<std::string> m_reported;
};

}  // namespace client
