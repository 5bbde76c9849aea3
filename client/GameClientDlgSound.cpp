// Sound and music. The music stream is opened and looped at start-up; the effects and voices
// come with the sound settings.

#include "client/GameClientDlg.h"

void CGameClientDlg::InitSound() {
    // A missing device is said once in the log by the back end; the table runs silent.
    static_cast<void>(m_pAudio->Init());
}

void CGameClientDlg::PlayGameSound(DWORD /*dwSoundID*/, WORD /*wChairID*/) {}

void CGameClientDlg::PlayOutCardSound(CardType /*previousType*/, WORD /*wChairID*/) {}

void CGameClientDlg::PlayBackMusic() {
    if (m_bMusicOn != 0 && m_hBackMusic != 0)
        static_cast<void>(m_pAudio->Play(m_hBackMusic));
}

void CGameClientDlg::StopBackMusic() {
    if (m_hBackMusic != 0)
        static_cast<void>(m_pAudio->Stop(m_hBackMusic));
}
