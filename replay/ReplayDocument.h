#pragma once
// One recorded hand: who recorded it and when, the four players, the actions in the order they
// happened, and the playback cursor the replay viewer steps with.
//
// The replay file (.rep) is XML:
//   <replay name="Morvelt" version="1" time="2009-03-14 20:05:09" playerid=".." player=".."
//   title="">
//     <players><player id=".." name=".." nickname=".." seat=".."/>...</players>
//     <actions><action name=".." time=".." seat=".." data=".."/>...</actions>
//     <description/>
//   </replay>
// A file read back is untrusted: it is refused whole when it is too large, malformed, nested
// deeper than this format or holds a player or action that does not read.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "replay/Action.h"
#include "rules/CardList.h"

struct tagReplayPlayer {
    DWORD m_dwUserID = 0;
    std::string m_strName;
    std::string m_strNickName;
    WORD m_wSeat = 0;  // view seat as the recording player saw the table
};

class CReplayDocument {
public:
    static constexpr const char* kReplayName = "Morvelt";
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMaxPathLength = 999;

    using PlayerList = std::vector<std::unique_ptr<tagReplayPlayer>>;
    using ActionList = std::vector<std::unique_ptr<CAction>>;
    // Actions handed out by the playback cursor; the document keeps owning them.
    using ActionRefs = std::vector<CAction*>;

    CReplayDocument() = default;
    CReplayDocument(const CReplayDocument&) = delete;
    CReplayDocument& operator=(const CReplayDocument&) = delete;

    // A new empty document for the viewer.
    static std::unique_ptr<CReplayDocument> CreateInstance();

    // Starts a recording: start time and tick now, the texts stored, players and actions
    // cleared. The playback clock and cursor are not touched.
    void Init(DWORD playerId,
              const std::string& name,
              const std::string& player,
              const std::string& title);

    void AddPlayer(DWORD userId, const std::string& name, const std::string& nickName, WORD seat);
    // Rebases the action's tick to milliseconds since Init (modulo 2^32) and takes it. Returns
    // the action, or null (the action is dropped) once the document is finished.
    CAction* AddAction(std::unique_ptr<CAction> action);
    void ClearPlayers() { m_Players.clear(); }
    void ClearActions();

    const PlayerList& GetPlayers() const { return m_Players; }
    const ActionList& GetActions() const { return m_Actions; }

    // Ends the recording of a hand: appends a GameEnd with the result and the hands left, then
    // rebuilds each seat's dealt hand by walking the actions backwards (the cards left, every
    // play, and tribute given back to the giver and taken from the receiver), sorts each hand
    // with sortHand and writes it into the seat's dispatch action. A finished document is not
    // finished again (false) and takes no further actions.
    bool Finish(const std::string& result,
                std::map<BYTE, CCardList> handsLeft,
                const std::function<void(CCardList&)>& sortHand);
    bool IsFinished() const { return m_bFinished; }

    // Writes the file; true when it was written. Backslashes in the path are taken as
    // separators.
    [[nodiscard]] bool Save(const std::string& path) const;
    // Creates the folder (one level; failure ignored) and saves as
    // "<folder>/<prefix>_<start time as %Y-%m-%d_%H_%M_%S>.rep", with "_<copy>" before ".rep"
    // from copy 2 on. A path above 999 characters is refused.
    [[nodiscard]] bool SaveAs(const std::string& folder,
                              const std::string& prefix,
                              unsigned copy = 1) const;
    std::string SaveAsPath(const std::string& folder,
                           const std::string& prefix,
                           unsigned copy = 1) const;

    // The root's "time" text: local time "%Y-%m-%d %H:%M:%S".
    static std::string FormatTime(std::uint32_t time);

    // Reads a file into this document (emptied first). On failure the document is left empty
    // and GetLoadError says why.
    [[nodiscard]] bool Load(const std::string& path);
    const std::string& GetLoadError() const { return m_strLoadError; }

    // Playback. Each appends to out the actions to carry out, in list order.
    // Advance moves the clock on by ms and hands out every due action (time <= clock); true
    // when the cursor stands at the end.
    bool Advance(DWORD ms, ActionRefs& out);
    // Puts the cursor on the action at pos and the clock at its time, and hands out every action
    // before it. An index outside the list does nothing.
    void Seek(std::size_t pos, ActionRefs& out);
    void StepBack(ActionRefs& out);
    // Never hands out the last action; only Advance does.
    void StepForward(ActionRefs& out);
    std::size_t GetCursor() const { return m_nCursor; }
    DWORD GetPlayTime() const { return m_dwPlayTime; }

    std::uint32_t m_tmStart = 0;  // calendar seconds at Init
    DWORD m_dwStartTick = 0;      // tick count at Init
    std::string m_strName;
    DWORD m_dwPlayerID = 0;
    std::string m_strPlayer;
    std::string m_strTitle;

private:
    bool ReadFile(const std::string& path);

    PlayerList m_Players;
    ActionList m_Actions;
    DWORD m_dwPlayTime = 0;
    std::size_t m_nCursor = 0;  // the next action to hand out; size() at the end
    bool m_bFinished = false;
    std::string m_strLoadError;
};
