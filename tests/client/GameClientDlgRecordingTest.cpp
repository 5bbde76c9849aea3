// The replay recording through the fake frame: the document each game start makes, the actions
// of the play read back from its file by the replay reader, the recording detached by a scene
// restore and by a refused start, and saving: the file names, a failed save reported as failed,
// a hostile user name kept inside the replay folder, and the save prompt's answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/ProtocolRecords.h"
#include "platform/system/Markup.h"
#include "platform/system/Profile.h"
#include "replay/ActionKinds.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayManager.h"
#include "support/ScopedTimeZone.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/EndRecordBuilder.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/SceneRecordBuilder.h"
#include "view/GameMessages.h"

namespace {

using namespace scenetest;
using Access = GameClientDlgTestAccess;

// Serves both as the start time stored in a document and as the stamp in file names, so the tests
// expect 2009-03-14_20_05_09 in the paths. The stamp reads that way only under the UTC zone that
// RecordingTable sets.
constexpr std::uint32_t kMarch14 = 1237061109;  // 2009-03-14 20:05:09 UTC
// A COLORREF keeps red in the low byte, so this is red 0xFF, green 0x66, blue 0. ChatTexts expects
// it on success and failure lines alike.
constexpr COLORREF kSaveLineColor = 0x66FF;

// Each action of a replay file as the reader reads it back: "name seat data" ("-": no seat).
std::vector<std::string> ActionsInFile(const std::string& path) {
    CReplayDocument doc;
    // EXPECT, not ASSERT: the ASSERT macros return without a value and so cannot stand in a
    // function that returns one. After a failed load the loop runs over whatever the document
    // holds.
    EXPECT_TRUE(doc.Load(path)) << doc.GetLoadError();
    std::vector<std::string> out;
    for (const auto& action : doc.GetActions()) {
        // Each action is written into a fresh element, so the data attribute read below is its
        // own. An action without data leaves the text ending in a space, as in "NewTurn 3 ", and
        // the expected lists must keep that space.
        CMarkup xml;
        xml.AddElem("action");
        action->Write(xml);
        const WORD seat = action->GetSeat();
        out.push_back(action->GetName() + " " +
                      (seat == ActionNoSeat ? std::string("-") : std::to_string(seat)) + " " +
                      xml.GetAttrib("data"));
    }
    return out;
}

std::string FileText(const std::string& path) {
    // Binary mode keeps line ends as they are, so two files can be compared byte for byte. A file
    // that cannot be opened gives an empty string, and two such files would compare equal; callers
    // therefore assert first that the file was saved or exists.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Value of a ReplaySet option in the text of gameConfig.xml.
std::string ReplayOption(const std::string& options, const std::string& name) {
    // Walks from the root KindID into ReplaySet and then to the named child, in that order,
    // because IntoElem enters the element last found. Any step that fails gives "(missing)", which
    // cannot be mistaken for an empty Value.
    CMarkup xml;
    if (!xml.SetDoc(options) || !xml.FindElem("KindID") || !xml.IntoElem() ||
        !xml.FindElem("ReplaySet") || !xml.IntoElem() || !xml.FindElem(name))
        return "(missing)";
    return xml.GetAttrib("Value");
}

std::vector<std::string> ChatTexts(const platform::FakeGameFrame& frame) {
    std::vector<std::string> texts;
    for (const platform::ChatLine& line : frame.Chat()) {
        // The colour is checked here for each line, so a test that compares the texts has checked
        // their colour too.
        EXPECT_EQ(line.color, kSaveLineColor) << line.text;
        texts.push_back(line.text);
    }
    return texts;
}

// A table after its free scene, the replay clocks on the host's virtual clock and a fixed day.
struct RecordingTable {
    // Runs after all members are set up, so the scene is delivered with the zone and both clocks
    // in place. The records and the log are cleared afterwards, so a test sees only what its own
    // messages cause.
    explicit RecordingTable(WORD me = 2, bool watcher = false, DWORD mode = TABLE_MODE_NORMAL)
        : t(me, watcher) {
        EXPECT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene(mode)), watcher));
        t.frame.ClearRecords();
        t.ClearLog();
    }
    // Passes on whether the dialog took the message: false means a refused start. True does not
    // prove that the hand is recorded; Document() tells that.
    bool Start(const CMD_S_GameStart& start) { return t.Message(SUB_S_GAME_START, Bytes(start)); }
    // A next of 0xFFFF names no next player.
    bool Out(WORD chair, WORD next, const CCardList& cards) {
        return t.Message(SUB_S_OUT_CARD, records::OutCard(chair, next, cards));
    }
    // With turnOver 1 one message gives two actions, the pass and a NewTurn for the next chair.
    bool Pass(WORD chair, WORD next, BYTE turnOver = 0) {
        return t.Message(SUB_S_PASS_CARD, records::PassCard(chair, next, turnOver));
    }
    // Null while no hand is being recorded, as after a scene restore or a refused start. The
    // dialog letting go of a document does not end it: tests go on using a pointer taken earlier.
    CReplayDocument* Document() const { return Access::ReplayDocument(*t.dialog); }
    // The recorded document written to a file of the sandbox and read back.
    std::vector<std::string> Recorded(const std::string& name = "recorded.rep") const {
        // The EXPECT reports the missing document but does not stop, so the check below keeps the
        // null from being used. The empty list then fails the caller's comparison as well.
        EXPECT_NE(Document(), nullptr);
        if (Document() == nullptr)
            return {};
        EXPECT_TRUE(Document()->Save(t.folder / name));
        return ActionsInFile(t.folder / name);
    }
    // Names the folder without making it. Code that lists it must first check that it exists.
    std::string ReplayFolder() const { return t.folder / "replay"; }

    // Declared before the harness and the clock, so the zone is set before either is built and
    // outlives both.
    ScopedTimeZone zone{"UTC"};
    DialogHarness t;
    // Two sources: milliseconds from the host's virtual clock, which time the actions, and seconds
    // from now, which date documents and files. Declared after t, the clock is destroyed before
    // the host it reads.
    ScopedReplayClock clock{
        {[this] { return static_cast<DWORD>(t.host.NowMs()); }, [this] { return now; }}};
    // Initialised after clock, which is sound as long as the function above is not called while
    // the clock is being built. Advancing the host leaves this value alone; a test that wants a
    // later stamp changes it directly.
    std::uint32_t now = kMarch14;
};

TEST(GameClientDlgRecordingTest, AGameStartRecordsPlayersLevelsAndFourEmptyDispatches) {
    struct Case {
        WORD me;
        bool watcher;
        DWORD playerId;
        std::string start;        // our level 9, theirs the ace, first chair 3, payer chair 0
        std::vector<WORD> seats;  // view seat of chairs 0..3
    };
    // The view seat is (chair + 6 - me) % 4, which puts the local chair at seat 2. For me = 1,
    // chair 3 leads from (3 + 6 - 1) % 4 = 0 and payer chair 0 sits at 5 % 4 = 1, written "A"; the
    // 4 stands for the absent second payer. The first field is 1 for chairs 1 and 3, of banker
    // team 1, and 0 for chair 2. The watcher's document carries his own id 2000, not the 1002 of
    // the player at chair 2.
    const Case cases[] = {
        {1, false, 1001, "1,9:A,0,A,4", {1, 2, 3, 0}},  // seat 1 is written "A"
        {3, false, 1003, "1,9:A,2,3,4", {3, 0, 1, 2}},
        {2, true, 2000, "0,A:9,3,0,4", {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        RecordingTable table(c.me, c.watcher);
        CMD_S_GameStart start = MakeGameStart(c.me, 3);
        start.LevelInfo.dwTeamLevel = {14, 9};
        start.LevelInfo.dwBankerTeam = 1;
        start.bNoTribute = 0;
        start.wPayUser = {0, 0xFFFF};
        // The manager is shared by the whole process and may hold documents from earlier cases, so
        // only the growth by one is compared.
        const std::size_t before = CReplayManager::GetInstance()->GetDocuments().size();
        ASSERT_TRUE(table.Start(start)) << c.me;

        EXPECT_EQ(CReplayManager::GetInstance()->GetDocuments().size(), before + 1);
        const CReplayDocument* doc = table.Document();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->m_dwPlayerID, c.playerId);
        EXPECT_EQ(doc->m_strName, "Morvelt");
        EXPECT_EQ(doc->m_tmStart, kMarch14);
        ASSERT_EQ(doc->GetPlayers().size(), 4u);
        for (WORD chair = 0; chair < 4; ++chair) {
            const tagReplayPlayer& player = *doc->GetPlayers()[chair];
            EXPECT_EQ(player.m_dwUserID, 1000u + chair);
            EXPECT_EQ(player.m_strName, "player" + std::to_string(chair));
            EXPECT_EQ(player.m_wSeat, c.seats[chair]) << c.me << " chair " << chair;
        }
        // The four dispatches come in chair order but carry view seats, and their data is still
        // empty at this point; the hands are there once the hand has ended.
        std::vector<std::string> expected{"GameStart - " + c.start};
        for (const WORD seat : c.seats)
            expected.push_back("dispatch " + std::to_string(seat) + " ");
        EXPECT_EQ(table.Recorded(), expected) << c.me;
        // The dialog keeps a pointer to the start action, which must be the very object at the
        // front of the document and not a copy.
        EXPECT_EQ(Access::ReplayStartAction(*table.t.dialog), doc->GetActions()[0].get());
    }
}

TEST(GameClientDlgRecordingTest, PlaysPassesTurnsAndPlacesAreRecordedInTheirOrder) {
    RecordingTable table;  // chair 2 at the bottom: chairs are their own view seats
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    table.t.host.Advance(2000);  // the deal ends
    // The cards are sent as three of diamonds, big joker, king of hearts and must be recorded in
    // sorted order, not in the order sent.
    ASSERT_TRUE(table.Out(3, 0, Cards({0x03, 0x4F, 0x2D})));
    table.t.host.Advance(1500);
    ASSERT_TRUE(table.Pass(0, 1));
    ASSERT_TRUE(table.Pass(1, 2));
    // This single message accounts for two of the expected entries, "Pass 2 3" and "NewTurn 3 ".
    ASSERT_TRUE(table.Pass(2, 3, 1));  // the turn is over: chair 3 leads
    ASSERT_TRUE(table.Out(3, 0xFFFF, Cards({0x05})));
    ASSERT_TRUE(table.t.Message(SUB_S_RANK, records::Rank(3, 1)));
    ASSERT_TRUE(table.Pass(0, 0xFFFF));  // a pass that names no next player
    // 0x10002 has a bit set above the low word: 0x10002 & 0xFFFF = 2, the place expected in the
    // file.
    ASSERT_TRUE(table.t.Message(SUB_S_RANK, records::Rank(1, 0x10002)));

    const std::vector<std::string> recorded = table.Recorded();
    // Five actions come from the start and nine from the messages above. The ASSERT also guards
    // the slice below, since begin() + 5 is valid only if the list is at least that long.
    ASSERT_EQ(recorded.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(recorded.begin() + 5, recorded.end()),
              (std::vector<std::string>{
                  "Discard 3 RRHKD3D0",  // sorted by logic value, highest first; next seat 0
                  "Pass 0 1", "Pass 1 2", "Pass 2 3", "NewTurn 3 ",
                  "Discard 3 D5D0",  // no next player: seat 0
                  "Rank 3 1", "Pass 0 0",
                  "Rank 1 2",  // the place's low 16 bits
              }));
    // The times are the milliseconds since the game start, as the host's clock ran.
    CReplayDocument doc;
    ASSERT_TRUE(doc.Load(table.t.folder / "recorded.rep"));
    // Index 4 is the last dispatch, made with the start at 0. Index 5 is the first play, after
    // 2000 ms, and index 6 the first pass, after 2000 + 1500 = 3500 ms.
    EXPECT_EQ(doc.GetActions()[4]->GetTime(), 0u);
    EXPECT_EQ(doc.GetActions()[5]->GetTime(), 2000u);
    EXPECT_EQ(doc.GetActions()[6]->GetTime(), 3500u);
}

TEST(GameClientDlgRecordingTest, TributeIsRecordedAsPaidReturnedAndTheFirstTurn) {
    RecordingTable table;
    CMD_S_GameStart start = MakeGameStart(2, 3);
    start.bNoTribute = 0;
    start.wPayUser = {1, 3};
    start.cbTributeState = {2, 1, 0, 1};
    ASSERT_TRUE(table.Start(start));
    table.t.host.Advance(1400);
    // Status 1 reports the cards paid, status 2 the cards returned. The cards are indexed by the
    // chair that gives them, while partners is indexed by the payer in both messages. A current of
    // 0xFFFF names no leader, so no NewTurn is recorded.
    const auto tribute = [&](DWORD status, const std::array<DWORD, 4>& cards,
                             const std::array<WORD, 4>& partners, WORD current = 0xFFFF) {
        return table.t.Message(SUB_S_PAY_TRIBUTE,
                               records::PayTribute(status, cards, partners, current));
    };
    const DWORD kingOfHearts = static_cast<DWORD>(DeckCard(0x2D));
    const DWORD bigJoker = static_cast<DWORD>(DeckCard(0x4F));
    const DWORD threeOfClubs = static_cast<DWORD>(DeckCard(0x13));
    const DWORD fiveOfDiamonds = static_cast<DWORD>(DeckCard(0x05, 1));
    // Chair 1 pays the king of hearts to chair 0, chair 3 the big joker to the local chair 2.
    ASSERT_TRUE(tribute(1, {0, kingOfHearts, 0, bigJoker}, {0xFFFF, 0, 0xFFFF, 2}));
    table.t.host.Advance(2100);
    // Chair 0 returns the three of clubs to chair 1, chair 2 the five of diamonds to chair 3;
    // chair 1 leads.
    ASSERT_TRUE(tribute(2, {threeOfClubs, 0, fiveOfDiamonds, 0}, {0xFFFF, 0, 0xFFFF, 2}, 1));
    const std::vector<std::string> recorded = table.Recorded();
    // Five from the start, then the payment, the return and the first turn. In the return, chair 0
    // gives a card and partners[1] is 0, so its receiver is payer 1: the file pairs givers "0,2"
    // with receivers "A,3".
    ASSERT_EQ(recorded.size(), 8u);
    // Seat 1 is written "A"; the joker keeps the king before it.
    EXPECT_EQ(std::vector<std::string>(recorded.begin() + 5, recorded.end()),
              (std::vector<std::string>{"JinGong 1 A,3:0,2HKRR", "HuanGong 0 0,2:A,3C3D5",
                                        "NewTurn 1 "}));
}

TEST(GameClientDlgRecordingTest, ASceneRestoreMidHandLeavesThePreviousDocumentByteForByte) {
    RecordingTable table;
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    table.t.host.Advance(2000);
    ASSERT_TRUE(table.Out(3, 0, Cards({0x05})));
    CReplayDocument* previous = table.Document();
    // Taken before the restore, as the reference for the byte comparison at the end.
    ASSERT_TRUE(previous->Save(table.t.folder / "before.rep"));

    // The client reconnects in the middle of the hand.
    ASSERT_TRUE(table.t.frame.DeliverScene(GS_PLAY, Bytes(MakePlayScene())));
    EXPECT_EQ(table.Document(), nullptr);
    EXPECT_EQ(Access::ReplayStartAction(*table.t.dialog), nullptr);
    // Counted after the restore, so the check further down shows that the moves of the restored
    // hand open no document either.
    const std::size_t documents = CReplayManager::GetInstance()->GetDocuments().size();
    // The results of these three messages are left unchecked: what matters is that none of them
    // reaches the earlier document, which is still alive in the manager.
    table.Out(0, 1, Cards({0x06}));
    table.Pass(1, 2);
    table.t.Message(SUB_S_RANK, records::Rank(0, 1));

    ASSERT_TRUE(previous->Save(table.t.folder / "after.rep"));
    EXPECT_EQ(FileText(table.t.folder / "after.rep"), FileText(table.t.folder / "before.rep"));
    EXPECT_EQ(CReplayManager::GetInstance()->GetDocuments().size(), documents);

    // The next game start records again, into a document of its own.
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    EXPECT_NE(table.Document(), nullptr);
    EXPECT_NE(table.Document(), previous);
}

TEST(GameClientDlgRecordingTest, AStartWithoutAllUsersOrWithoutTheLocalUserRecordsNothing) {
    RecordingTable table;
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    CReplayDocument* previous = table.Document();
    const std::size_t documents = CReplayManager::GetInstance()->GetDocuments().size();
    // The reference for both halves of the test: neither the refused start nor the unrecorded one
    // may add an action to this document.
    const std::size_t actions = previous->GetActions().size();

    // A chair without its user: the start is refused and leaves no document half made.
    table.t.frame.RemoveUserAt(1);
    EXPECT_FALSE(table.Start(MakeGameStart(2, 3)));
    EXPECT_EQ(CReplayManager::GetInstance()->GetDocuments().size(), documents);
    EXPECT_EQ(table.Document(), nullptr);
    // Had the refused start left the old document attached, this play would be added to the
    // previous hand.
    table.Out(3, 0, Cards({0x05}));
    EXPECT_EQ(previous->GetActions().size(), actions) << "no move joins the previous hand";

    // The frame knows no local user: the hand is played but not recorded.
    table.t.frame.SeatUser(platform::MakeUser(1001, 1, "player1"), 1);
    // No seated user has the id 9999. Player 1 is back in his chair, so the missing local user is
    // the only thing that differs from a normal start: the game is accepted but Document() stays
    // null.
    table.t.frame.SetMe(9999);
    table.t.ClearLog();
    EXPECT_TRUE(table.Start(MakeGameStart(2, 3)));
    EXPECT_EQ(table.Document(), nullptr);
    EXPECT_EQ(CReplayManager::GetInstance()->GetDocuments().size(), documents);
    EXPECT_EQ(previous->GetActions().size(), actions);
}

// ---- A whole hand and its ends --------------------------------------------------------------

DWORD Id(int id) {
    // The tagged card in the type that the tribute and game end records use.
    return static_cast<DWORD>(MakeTaggedCard(id));
}
// Keeps the ids in the order given, so a play can name its cards in any order.
CCardList Ids(std::initializer_list<int> ids) {
    CCardList cards;
    for (const int id : ids)
        cards.push_back(MakeTaggedCard(id));
    return cards;
}
// Chair c keeps the deck ids first .. last.
void Keep(tagHandRemains& remains, WORD chair, int first, int last) {
    // Both ends are included: first 2 and last 26 give 26 - 2 + 1 = 25 cards in slots 0 to 24.
    // Slots beyond the count are left as they were, so callers clear Remains first. The row is not
    // bounds checked; the longest range used is 27 cards.
    remains.cbCardCount[chair] = static_cast<BYTE>(last - first + 1);
    for (int id = first; id <= last; ++id)
        remains.dwCardData[chair][static_cast<std::size_t>(id - first)] = Id(id);
}

TEST(GameClientDlgRecordingTest, AWholeHandIsSavedWithExactlyItsActionsAndTheHandsAsDealt) {
    // Chair c is dealt deck ids 27c .. 27c + 26; the local chair 2 sees chairs as view seats.
    RecordingTable table;
    // The first policy is for one's own games, the second for games watched: 0 saves, 1 asks, 2
    // never saves. Here the end of the hand must save without a prompt.
    Access::SetSavePolicies(*table.t.dialog, 0, 2);
    CMD_S_GameStart start = MakeGameStart(2, 1);
    start.bNoTribute = 0;
    start.wPayUser = {1, 0xFFFF};
    start.cbTributeState = {2, 1, 0, 0};
    ASSERT_TRUE(table.Start(start));
    table.t.host.Advance(1400);
    // Chair 1 pays its card 53 to chair 0, which returns its card 0; chair 1 leads.
    ASSERT_TRUE(table.t.Message(
        SUB_S_PAY_TRIBUTE, records::PayTribute(1, {0, Id(53), 0, 0}, {0xFFFF, 0, 0xFFFF, 0xFFFF})));
    table.t.host.Advance(2100);
    ASSERT_TRUE(
        table.t.Message(SUB_S_PAY_TRIBUTE,
                        records::PayTribute(2, {Id(0), 0, 0, 0}, {0xFFFF, 0, 0xFFFF, 0xFFFF}, 1)));
    table.t.host.Advance(2100);
    ASSERT_TRUE(table.Out(1, 2, Ids({0, 27})));
    ASSERT_TRUE(table.Out(2, 3, Ids({54})));
    ASSERT_TRUE(table.Out(3, 0, Ids({81, 82})));
    ASSERT_TRUE(table.Out(0, 1, Ids({53, 1})));
    ASSERT_TRUE(table.Pass(1, 2));
    ASSERT_TRUE(table.Pass(2, 3));
    ASSERT_TRUE(table.Pass(3, 0, 1));
    ASSERT_TRUE(table.t.Message(SUB_S_RANK, records::Rank(3, 1)));
    CMD_S_GameEnd end = endtest::MakeGameEnd();  // the local chair 2 scores 2: a win
    // Remains, plays and tribute must add up to the deal. Chair 0 was dealt 0 to 26, returned 0,
    // received 53 and played 53 and 1, so it keeps 2 to 26. Chair 1 paid 53, received 0 and played
    // 0 and 27, so it keeps 28 to 52.
    end.Remains = {};
    Keep(end.Remains, 0, 2, 26);
    Keep(end.Remains, 1, 28, 52);  // 53 was paid
    Keep(end.Remains, 2, 55, 80);
    Keep(end.Remains, 3, 83, 107);
    ASSERT_TRUE(table.t.Message(SUB_S_GAME_END, Bytes(end)));

    // No replay path is set in this test, so the sandbox's replay folder is where the dialog saves
    // by default. The name is the local user's, then the stamp and a closing underscore.
    const std::string path = table.ReplayFolder() + "/player2_2009-03-14_20_05_09_.rep";
    ASSERT_TRUE(std::filesystem::exists(path));
    std::vector<std::string> names;
    // Cuts at the last space. The data holds no spaces, so "NewTurn 1 " with empty data and an
    // action with cards both come down to name and seat.
    for (const std::string& action : ActionsInFile(path))
        names.push_back(action.substr(0, action.rfind(' ')));  // without the data
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "GameStart -", "dispatch 0", "dispatch 1", "dispatch 2", "dispatch 3",
                  "JinGong 1", "HuanGong 0", "NewTurn 1", "Discard 1", "Discard 2", "Discard 3",
                  "Discard 0", "Pass 1", "Pass 2", "Pass 3", "NewTurn 0", "Rank 3", "GameEnd -"}));
    // Read from the live document, because the file reader does not give the result back.
    const auto* gameEnd = dynamic_cast<const CActionGameEnd*>(
        Access::ReplayDocument(*table.t.dialog)->GetActions().back().get());
    ASSERT_NE(gameEnd, nullptr);
    EXPECT_EQ(gameEnd->m_strResult, "WIN");  // written, but not read back

    // The dispatches hold each hand as dealt, before tribute: 108 cards over the four.
    CReplayDocument read;
    ASSERT_TRUE(read.Load(path));
    std::size_t cards = 0;
    for (WORD chair = 0; chair < 4; ++chair) {
        // Index 0 is the start, so the dispatch of chair c is at 1 + c.
        const auto* dispatch =
            dynamic_cast<const CActionDispatch*>(read.GetActions()[1 + chair].get());
        ASSERT_NE(dispatch, nullptr);
        CCardList dealt;
        for (int id = 27 * chair; id < 27 * chair + 27; ++id)
            dealt.push_back(MakeTaggedCard(id));
        // Sorted while the cards still carry their deck ids, then reduced to card bytes, because
        // the file's dispatches hold sorted bytes without ids.
        table.t.dialog->GetGameLogic().SortByLogicValue(dealt);
        CCardList bytes;
        for (const int card : dealt)
            bytes.push_back(GetCardByte(card));
        EXPECT_EQ(dispatch->GetCards(), bytes) << "chair " << chair;
        cards += static_cast<std::size_t>(dispatch->GetCards().size());
    }
    EXPECT_EQ(cards, 108u);

    // A second end of the same hand changes nothing.
    const std::string saved = FileText(path);
    ASSERT_TRUE(table.t.Message(SUB_S_GAME_END, Bytes(end)));
    EXPECT_FALSE(
        std::filesystem::exists(table.ReplayFolder() + "/player2_2009-03-14_20_05_09__2.rep"));
    EXPECT_EQ(Access::ReplayDocument(*table.t.dialog)->GetActions().size(), 18u);
    EXPECT_EQ(FileText(path), saved);
}

TEST(GameClientDlgRecordingTest, ACountAboveTwentySevenLeavesTwentySevenCards) {
    RecordingTable table;
    Access::SetSavePolicies(*table.t.dialog, 0, 0);
    Access::SetReplayPath(*table.t.dialog, table.ReplayFolder());
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.Remains = {};
    Keep(end.Remains, 0, 0, 26);
    // Only 27 cards were filled in, but the count claims 200. The recorded hand must stop at the
    // 27 cards of a full hand.
    end.Remains.cbCardCount[0] = 200;
    ASSERT_TRUE(table.t.Message(SUB_S_GAME_END, Bytes(end)));
    const auto* gameEnd = dynamic_cast<const CActionGameEnd*>(
        Access::ReplayDocument(*table.t.dialog)->GetActions().back().get());
    ASSERT_NE(gameEnd, nullptr);
    ASSERT_EQ(gameEnd->GetHands().count(0), 1u);
    EXPECT_EQ(gameEnd->GetHands().at(0).size(), 27);
    // The other three chairs keep no cards and so get no entry, not an empty one.
    EXPECT_EQ(gameEnd->GetHands().size(), 1u);
}

TEST(GameClientDlgRecordingTest, EachEndFinishesSavesOrAsksUnderItsPolicy) {
    enum class End { Hand, Match, Treasure };
    struct Case {
        const char* what;
        End end;
        DWORD mode;
        bool watcher;
        int self, lookon;
        // For a hand end false becomes end type 2, run away; for the other two ends it is sent as
        // 0, meaning that play goes on.
        bool over;  // the match or series is over (a hand end: played out)
        // When false, the document must not be finished and its result is not looked at. A hand
        // end finishes the document only if it goes on to save or ask; in the match and series
        // rows it is finished under each policy tried.
        bool finished;
        const char* result;
        int saved;  // 0 nothing, 1 one file, 2 a folder of every document
        bool asked;
    };
    // A hand or match end takes the watching policy for a watcher, but a series end takes the
    // player's own even then: with self 0 and lookon 2 the watcher's series is saved, and with 2
    // and 0 it is not. A hand saves one file, while a match or series that is over saves a folder
    // of documents.
    const Case cases[] = {
        {"hand, never", End::Hand, TABLE_MODE_NORMAL, false, 2, 0, true, false, "", 0, false},
        {"hand, save", End::Hand, TABLE_MODE_NORMAL, false, 0, 2, true, true, "WIN", 1, false},
        {"hand, ask", End::Hand, TABLE_MODE_NORMAL, false, 1, 2, true, true, "WIN", 0, true},
        {"hand, watcher never", End::Hand, TABLE_MODE_NORMAL, true, 0, 2, true, false, "", 0,
         false},
        {"hand, watcher save", End::Hand, TABLE_MODE_NORMAL, true, 2, 0, true, true, "WIN", 1,
         false},
        {"hand, Pelmo", End::Hand, TABLE_MODE_PELMO, false, 0, 0, true, false, "", 0, false},
        {"hand, run away", End::Hand, TABLE_MODE_NORMAL, false, 0, 0, false, false, "", 0, false},
        {"match goes on", End::Match, TABLE_MODE_MATCH, false, 0, 0, false, true, "WIN", 0, false},
        {"match over", End::Match, TABLE_MODE_MATCH, false, 0, 2, true, true, "WIN", 2, false},
        {"match over, watcher asks", End::Match, TABLE_MODE_MATCH, true, 2, 1, true, true, "WIN", 0,
         true},
        {"series over, watcher by own", End::Treasure, TABLE_MODE_NORMAL, true, 0, 2, true, true,
         "WIN", 2, false},
        {"series over, own never", End::Treasure, TABLE_MODE_NORMAL, true, 2, 0, true, true, "WIN",
         0, false},
    };
    for (const Case& c : cases) {
        RecordingTable table(2, c.watcher, c.mode);
        CGameClientDlg& d = *table.t.dialog;
        ASSERT_TRUE(table.Start(MakeGameStart(2, 3))) << c.what;
        Access::SetReplayPath(d, table.ReplayFolder());
        Access::SetSavePolicies(d, c.self, c.lookon);
        bool taken = false;
        if (c.end == End::Hand) {
            CMD_S_GameEnd end = endtest::MakeGameEnd();
            end.cbEndType = c.over ? 0 : 2;
            taken = table.t.Message(SUB_S_GAME_END, Bytes(end));
        } else if (c.end == End::Match) {
            // The match end travels under the same message as a hand end but with a different
            // record, so its rows open the table in match mode.
            taken = table.t.Message(SUB_S_GAME_END, Bytes(endtest::MakeMatchEnd(c.over ? 1 : 0)));
        } else {
            taken = table.t.Message(SUB_S_TREASURE_END,
                                    Bytes(endtest::MakeTreasureEnd(c.over ? 1 : 0)));
        }
        ASSERT_TRUE(taken) << c.what;
        const CReplayDocument* doc = table.Document();
        ASSERT_NE(doc, nullptr) << c.what;
        EXPECT_EQ(doc->IsFinished(), c.finished) << c.what;
        if (c.finished) {
            const auto* end = dynamic_cast<const CActionGameEnd*>(doc->GetActions().back().get());
            ASSERT_NE(end, nullptr) << c.what;
            EXPECT_EQ(end->m_strResult, c.result) << c.what;
        }
        int files = 0, folders = 0;
        // The folder is missing when nothing was saved, and the directory iterator would throw on
        // it.
        if (std::filesystem::is_directory(table.ReplayFolder())) {
            for (const auto& e : std::filesystem::directory_iterator(table.ReplayFolder())) {
                ++(e.is_directory() ? folders : files);
            }
        }
        EXPECT_EQ(files, c.saved == 1 ? 1 : 0) << c.what;
        EXPECT_EQ(folders, c.saved == 2 ? 1 : 0) << c.what;
        EXPECT_EQ(Access::SavePrompt(d).IsWindowVisible(), c.asked) << c.what;
        if (c.asked) {
            // The prompt must hold the document of this hand, because the answer arrives later and
            // may find another one current.
            EXPECT_EQ(Access::SavePrompt(d).GetDocument(), doc) << c.what;
        }
    }
}

TEST(GameClientDlgRecordingTest, TheResultOfAMatchOrASeriesHandIsTheRecordsSay) {
    struct Case {
        const char* what;
        bool treasure;
        std::int32_t result;  // the match's result value
        DWORD banker;         // the treasure's banker team
        // 0xFFFF means that nobody fled. Otherwise the flight outweighs the banker team: with
        // banker team 1, the local team, the partner's flight still loses, and with banker team 0
        // an opponent's flight still wins.
        WORD flee;
        const char* word;
    };
    // The local chair is 3: team 1, partner chair 1.
    const Case cases[] = {
        {"match won", false, 1, 0, 0xFFFF, "WIN"},
        {"match lost", false, 0, 0, 0xFFFF, "LOST"},
        {"banker team", true, 0, 1, 0xFFFF, "WIN"},
        {"other team banker", true, 0, 0, 0xFFFF, "LOST"},
        {"partner fled", true, 0, 1, 1, "LOST"},
        {"opponent fled", true, 0, 0, 2, "WIN"},
    };
    for (const Case& c : cases) {
        // The mode must fit the record sent below: a match end needs a match table, while the
        // series end is sent to a normal one.
        RecordingTable table(3, false, c.treasure ? TABLE_MODE_NORMAL : TABLE_MODE_MATCH);
        ASSERT_TRUE(table.Start(MakeGameStart(3, 3))) << c.what;
        if (c.treasure) {
            CMD_S_TreasureEnd end = endtest::MakeTreasureEnd();
            end.LevelInfo.dwBankerTeam = c.banker;
            end.wFleeChair = c.flee;
            ASSERT_TRUE(table.t.Message(SUB_S_TREASURE_END, Bytes(end))) << c.what;
        } else {
            CMD_S_MatchEnd end = endtest::MakeMatchEnd();
            end.lResult = c.result;
            ASSERT_TRUE(table.t.Message(SUB_S_GAME_END, Bytes(end))) << c.what;
        }
        const auto* end =
            dynamic_cast<const CActionGameEnd*>(table.Document()->GetActions().back().get());
        ASSERT_NE(end, nullptr) << c.what;
        EXPECT_EQ(end->m_strResult, c.word) << c.what;
    }
}

TEST(GameClientDlgRecordingTest, TheViewersDocumentAndTheRecordingNeverMix) {
    RecordingTable table;
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    table.t.host.Advance(2000);
    CReplayDocument* recording = table.Document();
    ASSERT_TRUE(recording->Save(table.t.folder / "earlier.rep"));

    // Opening a file keeps the recording; a move while viewing goes to the recording only.
    ASSERT_TRUE(Access::OpenReplay(*table.t.dialog, table.t.folder / "earlier.rep"));
    const CReplayDocument* viewer = Access::ViewerDocument(*table.t.dialog);
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer, recording);
    EXPECT_EQ(table.Document(), recording);
    // The file was saved just before, so the viewer's count equals the recording's. After the play
    // the recording must be exactly one ahead.
    const std::size_t viewed = viewer->GetActions().size();
    ASSERT_TRUE(table.Out(3, 0, Cards({0x05})));
    EXPECT_EQ(viewer->GetActions().size(), viewed);
    EXPECT_EQ(recording->GetActions().size(), viewed + 1);
}

// ---- Saving -------------------------------------------------------------------------------

TEST(GameClientDlgRecordingTest, ASaveNamesTheFileAfterTheUserAndTheTimeAndSaysWhere) {
    RecordingTable table;
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    // The trailing backslash must not show up in the path: the expected names have a single "/"
    // after the folder.
    Access::SetReplayPath(*table.t.dialog, table.ReplayFolder() + "\\");
    // The arguments are the policy, 0 for saving at once, and whether to save all documents or
    // just the current one.
    Access::SaveReplayByPolicy(*table.t.dialog, 0, false);
    const std::string path = table.ReplayFolder() + "/player2_2009-03-14_20_05_09_.rep";
    EXPECT_EQ(ChatTexts(table.t.frame),
              (std::vector<std::string>{"你已成功保存当前牌局，牌局保存在", path}));
    EXPECT_EQ(ActionsInFile(path).size(), 5u);

    // Another hand in the same second keeps the first file.
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    table.t.frame.ClearRecords();
    Access::SaveReplayByPolicy(*table.t.dialog, 0, false);
    const std::string second = table.ReplayFolder() + "/player2_2009-03-14_20_05_09__2.rep";
    EXPECT_EQ(ChatTexts(table.t.frame).back(), second);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(second));

    // Every document at once: one folder, one chat line.
    table.now += 60;
    table.t.frame.ClearRecords();
    Access::SaveReplayByPolicy(*table.t.dialog, 0, true);
    const std::string folder = table.ReplayFolder() + "/player2_2009-03-14_20_06_09_";
    EXPECT_EQ(ChatTexts(table.t.frame),
              (std::vector<std::string>{"你已成功保存当前牌局，牌局保存在" + folder}));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(GameClientDlgRecordingTest, AFailedSaveIsReportedAsFailed) {
    RecordingTable table;
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    // A folder under a regular file cannot be made, even by root.
    table.t.WriteFile("blocker", "a file");
    const std::string folder = table.t.folder / "blocker/replay";
    Access::SetReplayPath(*table.t.dialog, folder);
    // Saving one file and saving a folder must both fail with a single line that names the full
    // path which could not be written, and without the success text.
    for (const bool all : {false, true}) {
        table.t.frame.ClearRecords();
        Access::SaveReplayByPolicy(*table.t.dialog, 0, all);
        const std::string path = all ? folder + "/player2_2009-03-14_20_05_09_"
                                     : folder + "/player2_2009-03-14_20_05_09_.rep";
        EXPECT_EQ(ChatTexts(table.t.frame),
                  (std::vector<std::string>{"牌局保存失败，未能写入" + path}))
            << all;
    }
}

TEST(GameClientDlgRecordingTest, AHostileUserNameIsSavedInsideTheReplayFolder) {
    RecordingTable table(0xFFFF);
    for (WORD c = 0; c < 4; ++c) {
        // Each dot, slash and backslash becomes an underscore. The six characters before x give
        // "______", the four between x and y give "____", so the name turns into "______x____y"
        // and no separator is left in it.
        const std::string name = c == 2 ? "../../x/..\\y" : "player" + std::to_string(c);
        table.t.frame.SeatUser(platform::MakeUser(1000 + c, c, name), c);
    }
    table.t.frame.SetMe(1002);
    ASSERT_TRUE(table.t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene())));
    // Possible only after the users are seated, the local user is set and the scene is delivered
    // again: a start needs all four users, and recording needs the local one.
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));
    Access::SetReplayPath(*table.t.dialog, table.ReplayFolder());
    Access::SaveReplayByPolicy(*table.t.dialog, 0, false);
    Access::SaveReplayByPolicy(*table.t.dialog, 0, true);

    std::vector<std::string> inside;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(table.t.folder.Path()))
        inside.push_back(entry.path().lexically_relative(table.t.folder.Path()).string());
    std::sort(inside.begin(), inside.end());
    const std::vector<std::string> expected{
        "replay/______x____y_2009-03-14_20_05_09_",
        "replay/______x____y_2009-03-14_20_05_09_/_2009-03-14_20_05_09.rep",
        "replay/______x____y_2009-03-14_20_05_09_.rep",
    };
    // Other entries are allowed, because saving all documents may also write those the manager
    // still holds from other tests.
    for (const std::string& name : expected)
        EXPECT_NE(std::find(inside.begin(), inside.end(), name), inside.end()) << name;
    // An entry must lie under replay or directly at the top of the sandbox. A path with a "/" that
    // starts with anything else means that a file landed in another folder.
    for (const std::string& name : inside)
        EXPECT_TRUE(name.rfind("replay", 0) == 0 || name.find('/') == std::string::npos) << name;
}

// ---- The save prompt ----------------------------------------------------------------------

struct PromptTable : RecordingTable {
    explicit PromptTable(WORD me = 2, bool watcher = false) : RecordingTable(me, watcher) {
        EXPECT_TRUE(Start(MakeGameStart(me, 3)));
        Access::SetReplayPath(*t.dialog, ReplayFolder());
        // Both policies start at asking, so a test can see which of the two an answer changed and
        // that the other stayed at 1.
        Access::SetSavePolicies(*t.dialog, 1, 1);
    }
    CSaveReplayPromptDlg& Prompt() { return Access::SavePrompt(*t.dialog); }
    // Asks, then answers with choice and OK; the answer arrives through the message queue.
    void Answer(int choice) {
        // Policy 1 is passed in directly, so the prompt opens whatever the stored policies say. A
        // failed ASSERT in this function leaves only the function; the calling test runs on.
        Access::SaveReplayByPolicy(*t.dialog, 1, false);
        ASSERT_TRUE(Prompt().IsWindowVisible());
        ASSERT_TRUE(Prompt().ClickControl(choice));
        ASSERT_TRUE(Prompt().ClickControl(IDOK));
        // Clicking OK only posts the answer. Until the queue is drained, no file is written and no
        // policy is changed.
        t.host.DrainPosted();
    }
    std::string Options() const { return t.ReadFile("gameConfig.xml"); }
    int SavedFiles() const {
        int files = 0;
        // The folder does not exist until something is saved, so a missing folder counts as no
        // files.
        if (std::filesystem::is_directory(ReplayFolder()))
            for ([[maybe_unused]] const auto& e :
                 std::filesystem::directory_iterator(ReplayFolder()))
                ++files;
        return files;
    }
};

TEST(GameClientDlgRecordingTest, ThePromptShowsOverTheTableAndCountsDownOnTheClock) {
    PromptTable table;
    Access::SaveReplayByPolicy(*table.t.dialog, 1, false);
    CSaveReplayPromptDlg& prompt = table.Prompt();
    ASSERT_TRUE(prompt.IsWindowVisible());
    EXPECT_EQ(prompt.GetDocument(), table.Document());
    EXPECT_EQ(prompt.GetWindowRect().top, 30);
    EXPECT_EQ(prompt.GetDlgItemText(IDCANCEL), "不保存(15)");
    // The button starts at 15, and after 14 seconds the prompt is gone. Running out counts as not
    // saving: no file and no chat line.
    table.t.host.Advance(14000);
    EXPECT_FALSE(prompt.IsWindowVisible());
    EXPECT_EQ(table.SavedFiles(), 0);
    EXPECT_TRUE(table.t.frame.Chat().empty());
}

TEST(GameClientDlgRecordingTest, TheAnswersSaveAndSetThePolicyTheyConcern) {
    struct Case {
        int choice;
        bool watcher;
        int self, lookon;  // the policies afterwards
        int files;
        const char* player;  // the options file's values afterwards
        const char* lookonValue;
    };
    // The policies start at 1 and 1. Once saves a file and changes neither; always and never
    // change the own policy, or the watching one for a watcher. In the options file policies 1 and
    // 2 both read "2" and only 0 reads "0".
    const Case cases[] = {
        {IDC_SAVE_REPLAY_ALWAYS, false, 0, 1, 1, "0", "2"},
        {IDC_SAVE_REPLAY_ONCE, false, 1, 1, 1, "2", "2"},
        {IDC_SAVE_REPLAY_NEVER, false, 2, 1, 0, "2", "2"},
        {IDC_SAVE_REPLAY_ALWAYS, true, 1, 0, 1, "2", "0"},
        {IDC_SAVE_REPLAY_NEVER, true, 1, 2, 0, "2", "2"},
    };
    for (const Case& c : cases) {
        PromptTable table(2, c.watcher);
        table.Answer(c.choice);
        CGameClientDlg& d = *table.t.dialog;
        EXPECT_EQ(Access::SaveSelfType(d), c.self) << c.choice << " " << c.watcher;
        EXPECT_EQ(Access::SaveLookonType(d), c.lookon) << c.choice << " " << c.watcher;
        EXPECT_EQ(table.SavedFiles(), c.files) << c.choice << " " << c.watcher;
        EXPECT_EQ(ReplayOption(table.Options(), "Player"), c.player) << table.Options();
        EXPECT_EQ(ReplayOption(table.Options(), "LookOn"), c.lookonValue) << table.Options();
        if (c.choice == IDC_SAVE_REPLAY_NEVER) {
            // The ini file keeps the policy number itself, under a key for playing or for
            // watching. The default of -1 makes a missing key fail the check.
            const platform::Profile profile(table.t.folder / "Morvelt.ini");
            EXPECT_EQ(profile.GetProfileInt("GameOption",
                                            c.watcher ? "SaveLookonType" : "SaveSelfType", -1),
                      2);
        }
    }
}

TEST(GameClientDlgRecordingTest, AnAnswerAfterTheNextStartSavesTheHandItWasAskedAbout) {
    PromptTable table;
    CReplayDocument* asked = table.Document();
    Access::SaveReplayByPolicy(*table.t.dialog, 1, false);
    // Replaces the current document while the prompt still holds the old one. Both hands have the
    // same stamp, so the file name cannot tell which was saved; the byte comparison below does.
    ASSERT_TRUE(table.Start(MakeGameStart(2, 3)));  // the next hand starts before the answer
    ASSERT_NE(table.Document(), asked);
    ASSERT_TRUE(table.Prompt().ClickControl(IDOK));  // the choice made at creation: once
    table.t.host.DrainPosted();
    const std::string path = table.ReplayFolder() + "/player2_2009-03-14_20_05_09_.rep";
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_TRUE(asked->Save(table.t.folder / "asked.rep"));
    EXPECT_EQ(FileText(path), FileText(table.t.folder / "asked.rep"));

    // An answer that names no document of this process saves nothing.
    CReplayDocument stranger;
    Access::Send(*table.t.dialog, WM_SAVE_REPLAY_ONCE, 0, reinterpret_cast<LPARAM>(&stranger));
    Access::Send(*table.t.dialog, WM_SAVE_REPLAY_ONCE, 0, 0);
    EXPECT_EQ(table.SavedFiles(), 1);
}

TEST(GameClientDlgRecordingTest, AtAPelmoTableTheSavingAnswerChangesThePolicyButSavesNothing) {
    PromptTable table;
    // Set after the start, so the hand is recorded as at a normal table and only the answer meets
    // the Pelmo mode.
    Access::SetTableMode(*table.t.dialog, TABLE_MODE_PELMO);
    table.Answer(IDC_SAVE_REPLAY_ALWAYS);
    EXPECT_EQ(Access::SaveSelfType(*table.t.dialog), 0);
    EXPECT_EQ(ReplayOption(table.Options(), "Player"), "0");
    EXPECT_EQ(table.SavedFiles(), 0);
}

TEST(GameClientDlgRecordingTest, AtAMatchTableTheSavingAnswerSavesEveryDocument) {
    PromptTable table;
    Access::SetTableMode(*table.t.dialog, TABLE_MODE_MATCH);
    // Even the answer for a single save writes a folder here, because the match mode decides what
    // is saved. The chat names the folder on a line of its own, as it does for a single file.
    table.Answer(IDC_SAVE_REPLAY_ONCE);
    const std::string folder = table.ReplayFolder() + "/player2_2009-03-14_20_05_09_";
    EXPECT_EQ(ChatTexts(table.t.frame),
              (std::vector<std::string>{"你已成功保存当前牌局，牌局保存在", folder}));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
