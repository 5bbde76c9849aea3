/*
 * Stands in for a sound device by keeping books: streams live in a map from id to state, and calls
 * change flags and counters instead of making sound. Init must succeed before CreateStream hands
 * out ids; the other stream calls look the id up and report failure when it is unknown. Shutdown
 * empties the map but keeps the logs and counts.
 */
#include "platform/audio/RecordingAudio.h"

namespace platform {

bool RecordingAudio::Init() {
    ++m_inits;
    m_ready = !m_noDevice;
    return m_ready;
}

AudioStream RecordingAudio::CreateStream(const std::string& path) {
    m_opened.push_back(path);
    if (!m_ready || m_missing.count(path) != 0) {
        return 0;
    }
    // Counting goes on across Shutdown, so an id from before it does not match a stream opened
    // later.
    const AudioStream stream = m_next++;
    m_streams[stream].path = path;
    return stream;
}

bool RecordingAudio::SetLoop(AudioStream stream, bool loop) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    it->second.loop = loop;
    return true;
}

bool RecordingAudio::Play(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    it->second.playing = true;
    // Playing one stream three times gives plays 3 and three log entries.
    ++it->second.plays;
    m_played.push_back(it->second.path);
    return true;
}

bool RecordingAudio::IsPlaying(AudioStream stream) const {
    auto it = m_streams.find(stream);
    return it != m_streams.end() && it->second.playing;
}

bool RecordingAudio::Stop(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it == m_streams.end()) {
        return false;
    }
    it->second.playing = false;
    return true;
}

void RecordingAudio::FreeStream(AudioStream stream) {
    m_streams.erase(stream);
}

void RecordingAudio::Shutdown() {
    ++m_shutdowns;
    m_streams.clear();
    m_ready = false;
}

void RecordingAudio::Finish(AudioStream stream) {
    auto it = m_streams.find(stream);
    if (it != m_streams.end() && !it->second.loop) {
        it->second.playing = false;
    }
}

// The pointer holds until that stream is freed or the service shuts down; opening other streams
// does not move map entries.
const RecordingAudio::StreamInfo* RecordingAudio::Find(AudioStream stream) const {
    auto it = m_streams.find(stream);
    return it == m_streams.end() ? nullptr : &it->second;
}

}  // namespace platform
