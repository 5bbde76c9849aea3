// The frame's options command: the options dialog run over the live values, and what its OK
// changes on the running table.

#include "client/GameClientDlg.h"

#include "platform/system/Log.h"

void CGameClientDlg::OnGameOption() {
    CGameOption& option = m_GameOption;
    if (!option.LoadConfig())
        WriteLog("CGameClientDlg::OnGameOption", __LINE__, "LoadConfig");
    // The live values; the dialog's start reloads the file, whose values win where it has them.
    option.m_bSoundEffect = m_bVoiceOn;
    option.m_bCartEffect = m_bEffectOn;
    option.m_bBGM = m_bMusicOn;
    option.m_bLookOn = IsAllowUserLookon() ? 1 : 0;
    option.m_wDirectionMode = static_cast<WORD>(m_GameClientView.GetSeatDirection());
    option.m_nReplayPlayer = m_nSaveSelfType;
    option.m_nReplayLookOn = m_nSaveLookonType;
    option.m_strReplayPath = m_strReplayPath;
    if (option.DoModal() != IDOK)
        return;
    // The file is shipped, never created: without it the options last until the table closes.
    if (!option.WasSaved())
        InsertSystemString("游戏配置未能保存：" + option.GetConfigPath());
    m_bVoiceOn = option.m_bSoundEffect;
    m_bEffectOn = option.m_bCartEffect;
    m_bMusicOn = option.m_bBGM;
    AllowUserLookon(0, option.m_bLookOn != 0);
    m_GameClientView.SetSeatDirection(option.m_wDirectionMode);
    m_nSaveSelfType = option.m_nReplayPlayer;
    m_nSaveLookonType = option.m_nReplayLookOn;
    m_strReplayPath = option.m_strReplayPath;
    if (m_bMusicOn != 0)
        PlayBackMusic();
    else
        StopBackMusic();
    m_GameClientView.UpdateLayout();
    m_GameClientView.UpdateGameView(nullptr);
}
