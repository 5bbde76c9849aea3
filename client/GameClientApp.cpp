/*
 * Builds the game dialog around the sound back end that the virtual CreateAudio supplies.
 */
#include "client/GameClientApp.h"

#include <new>

#include "client/GameClientDlg.h"
#include "platform/audio/SdlAudio.h"

CGameFrameDlg* CGameClientApp::CreateGameFrameDlg() {
    // The frame owns the dialog from here on.
    try {
        return std::make_unique<CGameClientDlg>(CreateAudio()).release();
    } catch (const std::bad_alloc&) {
        // Only a failed allocation becomes null; other exceptions reach the caller.
        return nullptr;
    }
}

std::unique_ptr<platform::AudioService> CGameClientApp::CreateAudio() {
    return std::make_unique<platform::SdlAudio>();
}
