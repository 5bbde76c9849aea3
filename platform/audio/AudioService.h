#pragma once
// The audio service: sounds are streams opened from files and played at once, several mixed
// together. Shaped after the calls the game makes: init, open a file as a stream, loop flag, play
// from the start, is-playing, stop, shut down.
//
// Every call is for the UI thread. After a failed Init (no device) or after Shutdown every call
// is harmless and reports failure; the program then runs silent.

#include <cstdint>
#include <string>

namespace platform {

// A stream; 0 is no stream.
using AudioStream = std::uint32_t;

class AudioService {
public:
    virtual ~AudioService() = default;

    // Opens the output device. False when there is none; the service then stays silent.
    virtual bool Init() = 0;
    virtual bool IsReady() const = 0;
    // Opens a sound file as a stream, stopped. 0 when the file is missing or unreadable.
    virtual AudioStream CreateStream(const std::string& path) = 0;
    // Whether the stream starts over by itself when it ends.
    virtual bool SetLoop(AudioStream stream, bool loop) = 0;
    // Plays the stream from its start (a playing stream restarts).
    virtual bool Play(AudioStream stream) = 0;
    virtual bool IsPlaying(AudioStream stream) const = 0;
    virtual bool Stop(AudioStream stream) = 0;
    // Stops and forgets one stream.
    virtual void FreeStream(AudioStream stream) = 0;
    // Stops and frees every stream and closes the device.
    virtual void Shutdown() = 0;
};

}  // namespace platform
