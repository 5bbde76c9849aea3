/*
 * Keeps a dialog for each set-up alive across inputs and feeds it scenes, messages and clock
 * steps. Deliveries go through the fake frame, then posted messages are drained, so their effects
 * come before the next record.
 */
#include "fuzz/FuzzDialog.h"

#include <array>

#include "client/GameClientDlg.h"
#include "fuzz/FuzzSandbox.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/windowing/Wnd.h"

namespace fuzz {

FuzzDialog& FuzzDialog::ForInput(WORD me, bool watcher) {
    // Declared before the dialogs so that it outlives them; each holds a reference to it.
    static platform::HeadlessHost host;
    constexpr std::size_t kSetUps = 2 * GAME_PLAYER;
    // With four players, players take slots 0..3 and watchers 4..7: watching chair 2 is slot 6.
    const std::size_t index = (watcher ? GAME_PLAYER : 0) + (me % GAME_PLAYER);
    // Made with the first dialog, so that the dialogs go at exit before the caches they filled.
    static std::array<std::unique_ptr<FuzzDialog>, kSetUps> dialogs = [&] {
        std::array<std::unique_ptr<FuzzDialog>, kSetUps> made;
        made[index] = std::make_unique<FuzzDialog>(host, me, watcher);
        return made;
    }();
    if (!dialogs[index])
        dialogs[index] = std::make_unique<FuzzDialog>(host, me, watcher);
    FuzzDialog& dialog = *dialogs[index];
    dialog.Reset();
    return dialog;
}

FuzzDialog::FuzzDialog(platform::HeadlessHost& host, WORD me, bool watcher)
    : m_host(host), m_capture(std::make_unique<platform::LogCapture>()), m_watcher(watcher) {
    const FuzzSandbox& sandbox = FuzzSandbox::Get();
    m_dialog = std::make_unique<CGameClientDlg>(std::make_unique<platform::RecordingAudio>());
    m_dialog->GetView().SetConfigFolder(sandbox.Path());
    m_frame.SeatFourPlayers(me, watcher);
    m_opened = m_frame.Open(*m_dialog);
}

FuzzDialog::~FuzzDialog() {
    m_dialog.reset();
}

void FuzzDialog::Reset() {
    // The last input may have used another set-up's dialog as the main window.
    platform::SetMainWindow(m_dialog.get());
    // Reset first, so that the old capture ends before the new one starts.
    m_capture.reset();
    m_capture = std::make_unique<platform::LogCapture>();
    m_frame.ResetTable();
    // A looping animation left by the last input would tick through every clock step after.
    m_dialog->GetView().m_CartManager.StopAll();
    m_host.DrainPosted();
    // Cleared last, so that anything recorded during the reset and the drain goes too.
    m_frame.ClearRecords();
}

bool FuzzDialog::Scene(BYTE status, const std::vector<BYTE>& bytes) {
    const bool result = m_frame.DeliverScene(status, bytes, m_watcher);
    m_host.DrainPosted();
    return result;
}

bool FuzzDialog::Message(WORD sub, const std::vector<BYTE>& bytes) {
    const bool result = m_frame.DeliverGameMessage(sub, bytes);
    m_host.DrainPosted();
    return result;
}

void FuzzDialog::Advance(unsigned ms) {
    m_host.Advance(ms);
}

}  // namespace fuzz
