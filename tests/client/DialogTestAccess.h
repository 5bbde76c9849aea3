#pragma once
// Reaches into the game dialog for tests that set up table state no landed message sets yet.
// One definition for the whole test binary: extend it here rather than in a test file.

#include "client/GameClientDlg.h"

struct GameClientDlgTestAccess {
    static void SetTable(CGameClientDlg& dialog, const CCardList& cards, CardType type) {
        dialog.m_TurnCardList = cards;
        dialog.m_cbTurnCardType = static_cast<DWORD>(type);
    }
    static void SetSoundOptions(CGameClientDlg& dialog, bool voice, bool effect, bool music) {
        dialog.m_bVoiceOn = voice ? 1 : 0;
        dialog.m_bEffectOn = effect ? 1 : 0;
        dialog.m_bMusicOn = music ? 1 : 0;
    }
    static std::size_t LiveSounds(const CGameClientDlg& dialog) {
        return dialog.m_SoundPlayer.LiveStreams();
    }
    static platform::AudioStream LastSound(const CGameClientDlg& dialog) { return dialog.m_hSound; }
    static void SetSavePolicies(CGameClientDlg& dialog, int self, int lookon) {
        dialog.m_nSaveSelfType = self;
        dialog.m_nSaveLookonType = lookon;
    }
    static BYTE VoiceOn(const CGameClientDlg& dialog) { return dialog.m_bVoiceOn; }
    static BYTE MusicOn(const CGameClientDlg& dialog) { return dialog.m_bMusicOn; }
    static int SaveSelfType(const CGameClientDlg& dialog) { return dialog.m_nSaveSelfType; }
};
