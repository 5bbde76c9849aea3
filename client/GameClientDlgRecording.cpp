// Replay recording and saving: the new document at each game start, one action for each thing
// that changes the table, the end of the hand (the document finished, then saved, or the save
// prompt shown, under the save policy), and the save prompt's answers.
//
// Each document belongs to the replay manager and lives until the process ends. The recording
// writes only into the document of the hand it started: a scene restore detaches it, and a
// finished document takes nothing more.

#include "client/EndRecords.h"
#include "client/GameClientDlg.h"
#include "client/TributeRecords.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/Profile.h"
#include "replay/ActionKinds.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayManager.h"
#include "replay/ReplaySaveNames.h"
#include "view/GameMessages.h"

namespace {

constexpr const char* kReplayName = "Morvelt";
constexpr COLORREF kSaveLineColor = 0x66FF;
constexpr const char* kSavedLine = "你已成功保存当前牌局，牌局保存在";
constexpr const char* kSaveFailedLine = "牌局保存失败，未能写入";
// A level of 14 (the ace) or more is recorded as 1.
constexpr DWORD kAceLevel = 14;

constexpr int REPLAY_SAVE_AUTO = 0;
constexpr int REPLAY_SAVE_PROMPT = 1;
constexpr int REPLAY_SAVE_NEVER = 2;

BYTE RecordedLevel(DWORD level) {
    return level >= kAceLevel ? BYTE{1} : static_cast<BYTE>(level);
}

// The document the prompt's answer names, when it is one of the manager's (the only ones a
// prompt is ever given).
const CReplayDocument* AnsweredDocument(LPARAM lParam) {
    const auto* asked = reinterpret_cast<const CReplayDocument*>(lParam);
    for (const auto& document : CReplayManager::GetInstance()->GetDocuments()) {
        if (document.get() == asked)
            return asked;
    }
    return nullptr;
}

}  // namespace

// ---- Recording ----------------------------------------------------------------------------

CReplayDocument* CGameClientDlg::RecordingDocument() const {
    return m_pReplayDocument != nullptr && !m_pReplayDocument->IsFinished() ? m_pReplayDocument
                                                                            : nullptr;
}

void CGameClientDlg::AddReplayAction(std::unique_ptr<CAction> action) {
    if (CReplayDocument* document = RecordingDocument())
        document->AddAction(std::move(action));
}

void CGameClientDlg::DetachReplayRecording() {
    m_pReplayDocument = nullptr;
    m_pActionGameStart = nullptr;
}

void CGameClientDlg::StartReplayRecording() {
    DetachReplayRecording();
    const tagUserData* me = GetMeUserData();
    if (me == nullptr) {
        WriteLog("CGameClientDlg::StartReplayRecording", __LINE__, "GetMeUserData() == NULL");
        return;
    }
    // Every chair has its user before the document is made, so none is left half made.
    std::array<const tagUserData*, GAME_PLAYER> users{};
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        users[c] = GetUserData(c);
        if (users[c] == nullptr)
            return;
    }
    m_pReplayDocument =
        CReplayManager::GetInstance()->NewReplay(me->dwUserID, kReplayName, me->szName, "");
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        m_pReplayDocument->AddPlayer(users[c]->dwUserID, users[c]->szName, users[c]->szNickName,
                                     SwitchViewChair(c));
    }
}

void CGameClientDlg::RecordGameStartActions() {
    CReplayDocument* document = RecordingDocument();
    if (document == nullptr)
        return;
    const CMD_S_GameStart& start = m_GameStartData;
    const WORD me = m_wMeChairID < GAME_PLAYER ? m_wMeChairID : GetMeChairID();
    const std::size_t team = me % 2;
    const tagLevelInfo& levels = start.LevelInfo;
    const auto payer = [this](WORD chair) {
        return chair < GAME_PLAYER ? static_cast<BYTE>(SwitchViewChair(chair)) : GameStartNoPayer;
    };
    auto action = std::make_unique<CActionGameStart>();
    action->Init(levels.dwBankerTeam == team, RecordedLevel(levels.dwTeamLevel[team]),
                 RecordedLevel(levels.dwTeamLevel[1 - team]),
                 static_cast<BYTE>(SwitchViewChair(start.wFirstUser)), payer(start.wPayUser[0]),
                 payer(start.wPayUser[1]));
    m_pActionGameStart = document->AddAction(std::move(action));
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        auto dispatch = std::make_unique<CActionDispatch>();
        dispatch->Init(SwitchViewChair(c));
        document->AddAction(std::move(dispatch));
    }
}

void CGameClientDlg::RecordDiscard(WORD wChairID, const CCardList& cards, WORD wNextChair) {
    auto action = std::make_unique<CActionDiscard>();
    action->Init(SwitchViewChair(wChairID), cards, static_cast<BYTE>(SwitchViewChair(wNextChair)));
    AddReplayAction(std::move(action));
}

void CGameClientDlg::RecordPass(WORD wChairID, WORD wNextChair) {
    auto action = std::make_unique<CActionPass>();
    action->Init(SwitchViewChair(wChairID), static_cast<BYTE>(SwitchViewChair(wNextChair)));
    AddReplayAction(std::move(action));
}

void CGameClientDlg::RecordNewTurn() {
    auto action = std::make_unique<CActionNewTurn>();
    action->Init(SwitchViewChair(m_wCurrentUser));
    AddReplayAction(std::move(action));
}

void CGameClientDlg::RecordRank(WORD wChairID, DWORD dwRank) {
    auto action = std::make_unique<CActionRank>();
    action->Init(SeatOfChair(wChairID), static_cast<WORD>(dwRank & 0xFFFF));
    AddReplayAction(std::move(action));
}

void CGameClientDlg::RecordTribute(const CMD_S_PayTribute& record) {
    const bool paid = record.bPayStatus == CMD_S_PayTribute::kPaid;
    // A hand has two tribute entries at most; an empty one is seat 5 with card 0.
    BYTE givers[2] = {TributeNoSeat, TributeNoSeat};
    BYTE receivers[2] = {TributeNoSeat, TributeNoSeat};
    DWORD cards[2] = {0, 0};
    int entries = 0;
    for (WORD i = 0; i < GAME_PLAYER && entries < 2; ++i) {
        // Paid: i gave its card to its partner entry. Returned: the partner entry gave its card
        // back to i.
        const WORD partner = record.wJinGong[i];
        if (partner >= GAME_PLAYER || (paid && record.dwCardData[i] == 0))
            continue;
        const WORD giver = paid ? i : partner;
        const WORD receiver = paid ? partner : i;
        givers[entries] = static_cast<BYTE>(SwitchViewChair(giver));
        receivers[entries] = static_cast<BYTE>(SwitchViewChair(receiver));
        cards[entries] = record.dwCardData[giver];
        ++entries;
    }
    if (paid) {
        auto action = std::make_unique<CActionJinGong>();
        action->Init(givers, receivers, cards);
        AddReplayAction(std::move(action));
        return;
    }
    auto action = std::make_unique<CActionHuanGong>();
    action->Init(givers, receivers, cards);
    AddReplayAction(std::move(action));
    // The return ends the tribute: the first trick's leader opens it.
    auto turn = std::make_unique<CActionNewTurn>();
    turn->Init(SwitchViewChair(record.wCurrentUser));
    AddReplayAction(std::move(turn));
}

// ---- The end of a hand ----------------------------------------------------------------------

int CGameClientDlg::ReplaySavePolicy(bool bSelfOnly) const {
    return IsLookonMode() && !bSelfOnly ? m_nSaveLookonType : m_nSaveSelfType;
}

bool CGameClientDlg::FinishReplay(bool bWin, const tagHandRemains& remains) {
    CReplayDocument* document = RecordingDocument();
    if (document == nullptr)
        return false;
    SeatHands handsLeft;
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        // Never more than 27 cards, whatever count the record gave.
        const std::vector<DWORD> cards = remains.Cards(c);
        if (cards.empty())
            continue;
        CCardList& hand = handsLeft[static_cast<BYTE>(SwitchViewChair(c))];
        for (const DWORD card : cards)
            hand.push_back(static_cast<int>(card));
    }
    const bool finished =
        document->Finish(bWin ? g_strResultWin : g_strResultLost, std::move(handsLeft),
                         [this](CCardList& hand) { m_GameLogic.SortByLogicValue(hand); });
    m_pActionGameStart = nullptr;
    return finished;
}

void CGameClientDlg::RecordHandEnd(const CMD_S_GameEnd& record) {
    // A hand that did not play out, a Pelmo hand, or one never saved stays unfinished.
    const int policy = ReplaySavePolicy(false);
    if (record.cbEndType != 0 || IsPelmoMode() || policy == REPLAY_SAVE_NEVER)
        return;
    const bool win = m_wMeChairID < GAME_PLAYER && record.lScore[m_wMeChairID] > 0;
    if (FinishReplay(win, record.Remains))
        SaveReplayByPolicy(policy, false);
}

void CGameClientDlg::RecordMatchEnd(const CMD_S_MatchEnd& record) {
    static_cast<void>(FinishReplay(record.lResult > 0, record.Remains));
    if (record.dwMatchOver != 0)
        SaveReplayByPolicy(ReplaySavePolicy(false), true);
}

void CGameClientDlg::RecordTreasureEnd(const CMD_S_TreasureEnd& record) {
    const WORD me = m_wMeChairID;
    bool win = false;
    if (record.wFleeChair == INVALID_CHAIR)
        win = me < GAME_PLAYER && record.LevelInfo.dwBankerTeam == me % 2u;
    else
        win = me >= GAME_PLAYER || record.wFleeChair != (me + 2) % GAME_PLAYER;
    static_cast<void>(FinishReplay(win, record.Remains));
    // The end of a series follows the policy of the player's own hands, even for a watcher.
    if (record.cbSeriesOver != 0)
        SaveReplayByPolicy(ReplaySavePolicy(true), true);
}

void CGameClientDlg::SaveReplayByPolicy(int nPolicy, bool bAll) {
    if (nPolicy == REPLAY_SAVE_AUTO) {
        if (bAll)
            SaveReplay(nullptr, false);
        else if (m_pReplayDocument != nullptr)
            SaveReplay(m_pReplayDocument, true);
    } else if (nPolicy == REPLAY_SAVE_PROMPT && m_pReplayDocument != nullptr) {
        ShowSaveReplayPrompt();
    }
}

void CGameClientDlg::SaveReplay(const CReplayDocument* document, bool bPathLine) {
    // Without an options file the folder was never set: the default one, never the root.
    const std::string folder =
        m_strReplayPath.empty() ? platform::JoinPath(m_GameClientView.GetConfigFolder(), "replay\\")
                                : m_strReplayPath;
    platform::CreateFolder(platform::NormalizePath(folder));
    const tagUserData* me = GetMeUserData();
    const std::string user = me != nullptr ? me->szName : "";
    const std::uint32_t now = GetReplayClock().now();
    std::string path;
    bool saved = false;
    if (document != nullptr) {
        // Another document saved in the same second keeps its file.
        path = replay::UnusedPath(replay::SingleSavePath(folder, user, now));
        saved = document->Save(path);
    } else {
        path = replay::SaveAllFolder(folder, user, now);
        saved = CReplayManager::GetInstance()->SaveAll(path, "");
    }
    if (!saved) {
        WriteLog("CGameClientDlg::SaveReplay", __LINE__, "cannot write " + path);
        InsertGeneralString(kSaveFailedLine + path, kSaveLineColor, true);
    } else if (bPathLine) {
        InsertGeneralString(kSavedLine, kSaveLineColor, true);
        InsertGeneralString(path, kSaveLineColor, true);
    } else {
        InsertGeneralString(kSavedLine + path, kSaveLineColor, true);
    }
}

std::string CGameClientDlg::GetProfilePath() const {
    return platform::JoinPath(m_GameClientView.GetConfigFolder(), platform::Profile::kFileName);
}

void CGameClientDlg::ShowSaveReplayPrompt() {
    CSaveReplayPromptDlg& prompt = m_SaveReplayPromptDlg;
    if (!prompt.IsWindow()) {
        prompt.SetProfilePath(GetProfilePath());
        if (!prompt.Create(this)) {
            WriteLog("CGameClientDlg::ShowSaveReplayPrompt", __LINE__, "Create");
            return;
        }
    }
    prompt.CenterWindow(&m_GameClientView);
    prompt.ShowWindow(SW_SHOW);
    prompt.SetDocument(m_pReplayDocument);
}

// ---- The prompt's answers -------------------------------------------------------------------

void CGameClientDlg::SaveAnsweredReplay(LPARAM lParam) {
    if (IsPelmoMode() || lParam == 0)
        return;
    const CReplayDocument* document = AnsweredDocument(lParam);
    if (document == nullptr) {
        WriteLog("CGameClientDlg::SaveAnsweredReplay", __LINE__, "no such replay document");
        return;
    }
    if (m_dwTableMode == TABLE_MODE_MATCH)
        SaveReplay(nullptr, true);
    else
        SaveReplay(document, true);
}

LRESULT CGameClientDlg::OnSaveReplayAlways(WPARAM /*wParam*/, LPARAM lParam) {
    const bool lookon = IsLookonMode();
    StoreOption([&] {
        (lookon ? m_GameOption.m_nReplayLookOn : m_GameOption.m_nReplayPlayer) = REPLAY_SAVE_AUTO;
    });
    (lookon ? m_nSaveLookonType : m_nSaveSelfType) = REPLAY_SAVE_AUTO;
    SaveAnsweredReplay(lParam);
    return 0;
}

LRESULT CGameClientDlg::OnSaveReplayOnce(WPARAM /*wParam*/, LPARAM lParam) {
    SaveAnsweredReplay(lParam);
    return 0;
}

LRESULT CGameClientDlg::OnSaveReplayNever(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    const bool lookon = IsLookonMode();
    (lookon ? m_nSaveLookonType : m_nSaveSelfType) = REPLAY_SAVE_NEVER;
    (lookon ? m_GameOption.m_nReplayLookOn : m_GameOption.m_nReplayPlayer) = REPLAY_SAVE_NEVER;
    const platform::Profile profile(GetProfilePath());
    if (!profile.WriteProfileInt(CSaveReplayPromptDlg::kProfileSection,
                                 lookon ? "SaveLookonType" : "SaveSelfType", REPLAY_SAVE_NEVER))
        WriteLog("CGameClientDlg::OnSaveReplayNever", __LINE__, "WriteProfileInt");
    if (!m_GameOption.SaveConfig())
        WriteLog("CGameClientDlg::OnSaveReplayNever", __LINE__, "SaveConfig");
    return 0;
}
