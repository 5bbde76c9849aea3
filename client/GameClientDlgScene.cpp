// The scene message: the table restored for the status the server names.

#include "client/GameClientDlg.h"
#include "client/SceneRecords.h"

bool CGameClientDlg::OnGameSceneMessage(BYTE cbGameStatus,
                                        bool bLookonOther,
                                        const void* pData,
                                        WORD wDataSize) {
    // The gate of the game messages opens with the first scene, whatever becomes of it.
    m_bSceneReceived = 1;
    if (!bLookonOther)
        AllowUserLookon(0, m_bAllowLookon != 0);

    constexpr const char* fn = "CGameClientDlg::OnGameSceneMessage";
    switch (cbGameStatus) {
        case GS_FREE:
            if (wDataSize != CMD_S_StatusFree::kWireSize) {
                WriteLog(fn, __LINE__, "wDataSize!=sizeof(CMD_S_StatusFree)");
                return false;
            }
            return OnSceneFree(pData, wDataSize);
        case GS_JINGONG:
            if (wDataSize != CMD_S_StatusJinGong::kWireSize) {
                WriteLog(fn, __LINE__, "wDataSize!=sizeof(CMD_S_StatusJinGong)");
                return false;
            }
            return OnSceneJinGong(pData, wDataSize);
        case GS_HUANGONG:
            if (wDataSize != CMD_S_StatusHuanGong::kWireSize) {
                WriteLog(fn, __LINE__, "wDataSize!=sizeof(CMD_S_StatusHuanGong)");
                return false;
            }
            return OnSceneHuanGong(pData, wDataSize);
        case GS_PLAY:
        case GS_PELMO_DEAL:
            // The playing scene stops every clock and sprite before its size test.
            KillGameTimers(GT_ALL);
            m_GameClientView.m_CartManager.StopAll();
            if (wDataSize != CMD_S_StatusPlay::kWireSize) {
                WriteLog(fn, __LINE__, "wDataSize!=sizeof(CMD_S_StatusPlay)");
                return false;
            }
            return OnScenePlay(cbGameStatus, pData, wDataSize);
        default:
            WriteLog(fn, __LINE__, "错误的游戏状态:" + std::to_string(cbGameStatus));
            return false;
    }
}

bool CGameClientDlg::OnSceneFree(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSceneJinGong(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSceneHuanGong(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnScenePlay(BYTE /*cbGameStatus*/, const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}
