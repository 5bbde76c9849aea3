// Sound and music: the call-outs, table events and effects of PlayGameSound under the voice and
// effect options, the play call-out, and the looping background music. Each sound is a new
// stream from the sound folder (client/SoundPlayer.h frees the finished ones); the file names
// come from client/SoundNames.h.

#include "client/GameClientDlg.h"

#include "client/SoundNames.h"
#include "platform/frame/UserData.h"

void CGameClientDlg::StartSound() {
    if (m_bSoundStarted)
        return;
    m_bSoundStarted = true;
    InitSound();
    m_hBackMusic = m_SoundPlayer.OpenLoop(kBackMusicFile);
    PlayBackMusic();
}

void CGameClientDlg::InitSound() {
    // A missing device is said once in the log by the back end; the table runs silent.
    static_cast<void>(m_pAudio->Init());
    m_SoundPlayer.SetFolder(m_strSoundPath);
}

SoundContext CGameClientDlg::GetSoundContext(DWORD dwSoundID, WORD wChairID) {
    SoundContext context;
    context.speaker = SpeakerLetter(wChairID < GAME_PLAYER ? GetUserData(wChairID) : nullptr);
    context.tableCardCount = m_TurnCardList.size();
    if (dwSoundID == SOUND_PASS || dwSoundID == SOUND_READY)
        context.draw = m_SoundRandom();
    if (m_TurnCardList.size() == 0)
        return context;
    context.face = GetCardValue(m_TurnCardList[0]);
    if (dwSoundID != SOUND_DOUBLE && dwSoundID != SOUND_QUARTE_VOICE)
        return context;
    // A wild play is called out as the play its wild cards stand for.
    CCardList spoken = m_TurnCardList;
    if (m_GameLogic.ClassifyWild(m_TurnCardList) != CardType_Invalid) {
        CCardList resolved;
        CCardList wildIds;
        CCardList extra;
        m_GameLogic.GetWildCardIds(wildIds);
        m_GameLogic.ResolveWildCards(m_TurnCardList, resolved, wildIds, extra,
                                     static_cast<CardType>(m_cbTurnCardType));
        if (resolved.size() > 0)
            spoken = resolved;
    }
    context.face = GetCardValue(spoken[0]);
    context.aceKingQueen = spoken.size() >= 3 && GetCardValue(spoken[0]) == 1 &&
                           GetCardValue(spoken[1]) == 13 && GetCardValue(spoken[2]) == 12;
    return context;
}

void CGameClientDlg::PlayGameSound(DWORD dwSoundID, WORD wChairID) {
    StartSound();
    const SoundFiles files = GameSoundFiles(dwSoundID, GetSoundContext(dwSoundID, wChairID));
    if (m_bVoiceOn != 0 && !files.voice.empty())
        m_hSound = m_SoundPlayer.Play(files.voice);
    if (m_bEffectOn == 0)
        return;
    if (files.first.has_value())
        PlayGameSound(*files.first, wChairID);
    if (!files.effect.empty())
        m_hSound = m_SoundPlayer.Play(files.effect);
}

void CGameClientDlg::PlayOutCardSound(CardType previousType, WORD wChairID) {
    const CardType type = static_cast<CardType>(m_cbTurnCardType);
    for (const SoundCall& call : OutCardSoundCalls(previousType, type, m_SoundRandom()))
        PlayGameSound(call.soundId, call.withChair ? wChairID : INVALID_CHAIR);
}

void CGameClientDlg::PlayBackMusic() {
    StartSound();
    if (m_bMusicOn != 0 && m_hBackMusic != 0 && !m_pAudio->IsPlaying(m_hBackMusic))
        static_cast<void>(m_pAudio->Play(m_hBackMusic));
}

void CGameClientDlg::StopBackMusic() {
    if (m_hBackMusic != 0)
        static_cast<void>(m_pAudio->Stop(m_hBackMusic));
}
