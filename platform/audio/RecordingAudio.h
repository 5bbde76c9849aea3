#pragma once
// An audio service for tests: plays nothing and keeps a log of what the game asked for. Streams
// are "playing" from Play until Stop (or until the test ends them with Finish).

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioService.h"

namespace platform {

class RecordingAudio final : public AudioService {
public:
    struct StreamInfo {
        std::string path;
        bool loop = false;
        int plays = 0;
        bool playing = false;
    };

    bool Init() override;
    bool IsReady() const override { return m_ready; }
    AudioStream CreateStream(const std::string& path) override;
    bool SetLoop(AudioStream stream, bool loop) override;
    bool Play(AudioStream stream) override;
    bool IsPlaying(AudioStream stream) const override;
    bool Stop(AudioStream stream) override;
    void FreeStream(AudioStream stream) override;
    void Shutdown() override;

    // Test controls.
    // Makes Init fail, as without a device.
    void SetNoDevice(bool noDevice) { m_noDevice = noDevice; }
    // Paths that CreateStream refuses, as missing files.
    void AddMissingFile(const std::string& path) { m_missing.insert(path); }
    // Ends a playing stream as if it had run out (a looping one keeps playing).
    void Finish(AudioStream stream);

    // What happened.
    const StreamInfo* Find(AudioStream stream) const;
    // Every path opened, in order, failed opens included.
    const std::vector<std::string>& Opened() const { return m_opened; }
    // Every path played, in order (one entry per Play).
    const std::vector<std::string>& Played() const { return m_played; }
    int InitCount() const { return m_inits; }
    int ShutdownCount() const { return m_shutdowns; }

private:
    bool m_ready = false;
    bool m_noDevice = false;
    int m_inits = 0;
    int m_shutdowns = 0;
    AudioStream m_next = 1;
    std::map<AudioStream, StreamInfo> m_streams;
    std::set<std::string> m_missing;
    std::vector<std::string> m_opened;
    std::vector<std::string> m_played;
};

}  // namespace platform
