#pragma once
// CGameClientApp: the application object. The frame's InitInstance asks it for the game dialog;
// the program's one instance lives in app/.

#include <memory>

#include "platform/audio/AudioService.h"
#include "platform/frame/GameFrameApp.h"

class CGameClientApp : public CGameFrameApp {
public:
    CGameClientApp() = default;
    ~CGameClientApp() override = default;

    // A new game dialog, or null when it cannot be made.
    CGameFrameDlg* CreateGameFrameDlg() override;

protected:
    // The sound back end of the dialog; the program's plays through the sound device.
    virtual std::unique_ptr<platform::AudioService> CreateAudio();
};
