// The sample replay, assets/sample.rep: one whole hand (deal, tribute and its return, plays,
// passes, places, end) played through the fake frame and recorded and saved by the game itself,
// so the file is a real recording. The file in assets/ must be what the recorder writes for this
// hand today; MORVELT_WRITE_SAMPLE=1 rewrites it when the recorder changes on purpose. The
// viewer then opens the built copy from the command line, plays it and steps through it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "client/GameClientApp.h"
#include "client/ProtocolRecords.h"
#include "replay/ActionKinds.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayDocument.h"
#include "support/ScopedTimeZone.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/EndRecordBuilder.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/SceneRecordBuilder.h"
#include "view/GameMessages.h"

namespace {

using Access = GameClientDlgTestAccess;
using namespace scenetest;

const std::string kSampleSource = MORVELT_SOURCE_DIR "/assets/sample.rep";
const std::string kSampleBuilt = MORVELT_RESOURCE_DIR "/sample.rep";
constexpr std::uint32_t kRecorded = 1797674400;  // 2026-12-19 10:00:00 UTC

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The two packs handed out by card byte, each byte's copies in deck order.
class Deck {
public:
    CCardList Take(std::initializer_list<BYTE> bytes) {
        CCardList cards;
        for (const BYTE b : bytes) {
            const int card = DeckCard(b, m_copies[b]++);
            EXPECT_NE(card, 0) << "no copy left of " << int{b};
            cards.push_back(card);
        }
        return cards;
    }
    // The cards nobody has taken, in deck order.
    CCardList Rest() const {
        std::map<BYTE, int> seen;
        CCardList rest;
        for (int id = 0; id < DeckCardCount; ++id) {
            const BYTE b = DeckCardTable[id];
            if (seen[b]++ >= Copies(b))
                rest.push_back(MakeTaggedCard(id));
        }
        return rest;
    }

private:
    int Copies(BYTE b) const {
        const auto it = m_copies.find(b);
        return it == m_copies.end() ? 0 : it->second;
    }
    std::map<BYTE, int> m_copies;
};

CCardList Join(std::initializer_list<CCardList> parts) {
    CCardList all;
    for (const CCardList& part : parts)
        for (const int card : part)
            all.push_back(card);
    return all;
}

// The hand: chair 0 (the recording player, Alice) and her partner at chair 2 go out first and
// second; chair 3 pays the big joker to chair 0 and gets a four back.
struct SampleDeal {
    SampleDeal() {
        pairs345 = deck.Take({0x03, 0x13, 0x04, 0x14, 0x05, 0x15});
        triples67 = deck.Take({0x06, 0x16, 0x26, 0x07, 0x17, 0x27});
        straight8 = deck.Take({0x08, 0x19, 0x0A, 0x0B, 0x0C});
        bombK = deck.Take({0x0D, 0x1D, 0x2D, 0x3D});
        fullHouse = deck.Take({0x09, 0x29, 0x39, 0x1A, 0x2A});
        spareFour = deck.Take({0x24});
        bigJoker = deck.Take({0x4F});
        straight3 = deck.Take({0x33, 0x34, 0x35, 0x36, 0x27});
        straight9 = deck.Take({0x09, 0x3A, 0x1B, 0x1C, 0x3D});
        triplesJQ = deck.Take({0x2B, 0x3B, 0x0B, 0x2C, 0x3C, 0x0C});
        triple5 = deck.Take({0x05, 0x25, 0x35});
        bomb8 = deck.Take({0x08, 0x18, 0x28, 0x38});
        bombA = deck.Take({0x01, 0x11, 0x21, 0x31});
        beat9 = deck.Take({0x19, 0x1A, 0x2B, 0x1C, 0x1D});

        hands[0] = Join({pairs345, triples67, straight8, bombK, fullHouse, spareFour});
        hands[2] = Join({straight3, straight9, triplesJQ, triple5, bomb8, bombA});
        // The rest dealt at random to Bob and Dave, the same way every time: mt19937's draws
        // are fixed by the standard, and the shuffle is written out here.
        CCardList rest = deck.Rest();
        std::mt19937 draw(20);
        for (int i = rest.size() - 1; i > 0; --i)
            std::swap(rest[i], rest[static_cast<int>(draw() % static_cast<unsigned>(i + 1))]);
        hands[3] = bigJoker;
        hands[1] = beat9;
        for (const int card : rest)
            (hands[1].size() < 27 ? hands[1] : hands[3]).push_back(card);
    }

    Deck deck;
    CCardList pairs345, triples67, straight8, bombK, fullHouse, spareFour, bigJoker;
    CCardList straight3, straight9, triplesJQ, triple5, bomb8, bombA, beat9;
    std::array<CCardList, 4> hands;
};

// The end of the hand: played out, chairs 0 and 2 first and second, the others' cards left.
CMD_S_GameEnd GameEnd(const std::array<CCardList, 4>& left) {
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    for (std::size_t c = 0; c < 4; ++c) {
        end.Remains.cbCardCount[c] = static_cast<BYTE>(left[c].size());
        for (int i = 0; i < left[c].size(); ++i)
            end.Remains.dwCardData[c][static_cast<std::size_t>(i)] = static_cast<DWORD>(left[c][i]);
    }
    end.wRankOrder = {0, 2, 1, 3};
    // The board after the hand: Alice's team climbs from 2 to 5 and plays next.
    end.LevelInfo.dwTeamLevel = {5, 2};
    end.LevelInfo.dwBankerTeam = 0;
    end.LevelInfo.dwLightCard = 1;
    return end;
}

// Alice at chair 0 with the options set to save every hand she plays.
class SampleTable {
public:
    SampleTable() : t(INVALID_CHAIR, false, SaveEveryHand()) {
        const char* names[4][2] = {
            {"alice", "Alice"}, {"bob", "Bob"}, {"carol", "Carol"}, {"dave", "Dave"}};
        for (WORD c = 0; c < 4; ++c) {
            tagUserData user;
            user.dwUserID = 1001 + c;
            platform::SetUserText(user.szName, names[c][0]);
            platform::SetUserText(user.szNickName, names[c][1]);
            user.wChairID = c;
            user.cbUserStatus = US_PLAY;
            t.frame.SeatUser(user, c);
        }
        t.frame.SetMe(1001);
        EXPECT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene())));
    }

    static std::string SaveEveryHand() {
        std::string options = kSandboxOptions;
        const std::string never = "<Player Value=\"2\"/>";
        options.replace(options.find(never), never.size(), "<Player Value=\"0\"/>");
        return options;
    }

    // Each message as the server sends it, then the time until the next one.
    void Send(WORD sub, const std::vector<BYTE>& record, std::uint64_t thenMs) {
        EXPECT_TRUE(t.Message(sub, record)) << sub;
        t.host.Advance(thenMs);
    }
    void Out(WORD chair, WORD next, const CCardList& cards) {
        Send(SUB_S_OUT_CARD, records::OutCard(chair, next, cards), 900);
    }
    void Pass(WORD chair, WORD next, BYTE turnOver = 0) {
        Send(SUB_S_PASS_CARD, records::PassCard(chair, next, turnOver), 500);
    }
    // Every other player passes the play of chair, and leader takes the next trick.
    void AllPass(std::initializer_list<WORD> passers, WORD leader) {
        const std::vector<WORD> order(passers);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const bool last = i + 1 == order.size();
            Pass(order[i], last ? leader : order[i + 1], last ? 1 : 0);
        }
    }

    // Plays the whole hand; the recorder saves it into the replay folder at the end.
    void PlayTheHand() {
        const SampleDeal& d = deal;
        CMD_S_GameStart start = MakeGameStart(0, 0);
        std::copy(d.hands[0].begin(), d.hands[0].end(), start.dwCardData.begin());
        start.bNoTribute = 0;
        start.wPayUser = {3, 0xFFFF};
        start.cbTributeState = {2, 0, 0, 1};
        Send(SUB_S_GAME_START, Bytes(start), 2500);  // the deal, then a moment to pay
        const std::array<WORD, 4> partners{0xFFFF, 0xFFFF, 0xFFFF, 0};
        Send(SUB_S_PAY_TRIBUTE,
             records::PayTribute(1, {0, 0, 0, static_cast<DWORD>(d.bigJoker[0])}, partners), 3500);
        Send(SUB_S_PAY_TRIBUTE,
             records::PayTribute(2, {static_cast<DWORD>(d.spareFour[0]), 0, 0, 0}, partners, 0),
             3000);

        Out(0, 1, d.pairs345);
        AllPass({1, 2, 3}, 0);
        Out(0, 1, d.triples67);
        AllPass({1, 2, 3}, 0);
        Out(0, 1, d.straight8);
        Out(1, 2, d.beat9);
        Pass(2, 3);
        Pass(3, 0);
        Out(0, 1, d.bombK);
        AllPass({1, 2, 3}, 0);
        Out(0, 1, d.fullHouse);
        AllPass({1, 2, 3}, 0);
        Out(0, 1, d.bigJoker);
        Send(SUB_S_RANK, records::Rank(0, 1), 500);
        AllPass({1, 2, 3}, 2);  // Alice is out: her partner leads
        for (const CCardList* play :
             {&d.straight3, &d.straight9, &d.triplesJQ, &d.triple5, &d.bomb8}) {
            Out(2, 3, *play);
            AllPass({3, 1}, 2);
        }
        Out(2, 3, d.bombA);
        Send(SUB_S_RANK, records::Rank(2, 2), 500);
        std::array<CCardList, 4> left = d.hands;
        left[0].clear();
        left[2].clear();
        static_cast<void>(left[1].RemoveCards(d.beat9, -1));
        static_cast<void>(left[3].RemoveCards(d.bigJoker, -1));
        left[3].push_back(d.spareFour[0]);
        Send(SUB_S_GAME_END, Bytes(GameEnd(left)), 500);
    }

    // The file the recorder saved into the replay folder.
    std::string SavedFile() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(t.folder / "replay"))
            files.push_back(entry.path().string());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? "" : files[0];
    }

    ScopedTimeZone zone{"UTC"};
    DialogHarness t;
    ScopedReplayClock clock{
        {[this] { return static_cast<DWORD>(t.host.NowMs()); }, [] { return kRecorded; }}};
    SampleDeal deal;
};

TEST(SampleReplayTest, TheSampleIsTheRecordersOwnRecordingOfAWholeHand) {
    SampleTable table;
    table.PlayTheHand();
    const std::string saved = table.SavedFile();
    ASSERT_FALSE(saved.empty());
    const std::string recorded = FileText(saved);

    // The dealt hands the recorder rebuilt: 108 cards, each hand as it was dealt.
    CReplayDocument doc;
    ASSERT_TRUE(doc.Load(saved));
    std::size_t dealt = 0;
    for (const auto& action : doc.GetActions()) {
        if (const auto* dispatch = dynamic_cast<const CActionDispatch*>(action.get()))
            dealt += static_cast<std::size_t>(dispatch->GetCards().size());
    }
    EXPECT_EQ(dealt, 108u);
    ASSERT_FALSE(doc.GetActions().empty());
    EXPECT_EQ(doc.GetActions().back()->GetName(), g_strActionGameEnd);
    for (const std::string& name :
         {g_strActionGameStart, g_strActionJinGong, g_strActionHuanGong, g_strActionDiscard,
          g_strActionPass, g_strActionNewTurn, g_strActionRank}) {
        EXPECT_TRUE(std::any_of(doc.GetActions().begin(), doc.GetActions().end(),
                                [&](const auto& a) { return a->GetName() == name; }))
            << name;
    }

    if (const char* write = std::getenv("MORVELT_WRITE_SAMPLE"); write && *write == '1') {
        std::ofstream(kSampleSource, std::ios::binary) << recorded;
        GTEST_SKIP() << "rewrote " << kSampleSource;
    }
    EXPECT_EQ(FileText(kSampleSource), recorded)
        << "assets/sample.rep is not what the recorder writes for this hand; if the recorder "
           "changed on purpose, run this test with MORVELT_WRITE_SAMPLE=1 and commit the file";
}

// The application object with the command line the user gave, read by InitGameFrame.
class CommandLineApp : public CGameClientApp {
public:
    explicit CommandLineApp(const std::vector<std::string>& args) {
        SetCommandLine(platform::CommandLine("/opt/morvelt/morvelt", args));
    }
};

class SampleViewerTest : public ::testing::Test {
protected:
    SampleViewerTest() : app({"replay=" + kSampleBuilt}), t(2) {
        EXPECT_TRUE(t.dialog->InitGameFrame());
        t.ClearLog();
    }
    CGameClientView& view() { return t.dialog->GetView(); }
    const CReplayDocument& doc() { return *Access::ViewerDocument(*t.dialog); }
    const CCardList& Hand(WORD seat) { return Access::ReplayHands(*t.dialog)[seat]; }
    int HandTotal() {
        int total = 0;
        for (WORD s = 0; s < 4; ++s)
            total += Hand(s).size();
        return total;
    }
    void Send(UINT msg) { Access::Send(*t.dialog, msg); }
    // The index of the first action after from with the name and seat.
    std::size_t Find(const std::string& name, WORD seat, std::size_t from = 0) {
        for (std::size_t i = from; i < doc().GetActions().size(); ++i) {
            const CAction& a = *doc().GetActions()[i];
            if (a.GetName() == name && a.GetSeat() == seat)
                return i;
        }
        ADD_FAILURE() << "no " << name << " of seat " << seat;
        return doc().GetActions().size();
    }

    CommandLineApp app;
    DialogHarness t;
};

TEST_F(SampleViewerTest, TheCommandLineOpensTheSampleAndItPlaysToTheHandsEnd) {
    EXPECT_EQ(t.dialog->GetRequestedReplay(), kSampleBuilt);
    ASSERT_NE(Access::ViewerDocument(*t.dialog), nullptr);
    ASSERT_GT(doc().GetActions().size(), 40u);
    EXPECT_STREQ(view().m_pReplayUser[2]->szNickName, "Alice");
    EXPECT_STREQ(view().m_pReplayUser[1]->szNickName, "Dave");

    t.host.Advance(200);
    // After the deal: 108 cards in the four hands, Dave (seat 1) owes the tribute.
    EXPECT_EQ(HandTotal(), 108);
    EXPECT_EQ(Hand(2).size(), 27);
    EXPECT_FALSE(t.dialog->HasTimer(IDT_REPLAY_STEP));
    EXPECT_EQ(view().GetTributePhase(), 1);
    EXPECT_EQ(view().m_cbTributeState[1], 1);
    EXPECT_EQ(view().m_cbReplayClock[1], 30);

    Send(WM_REPLAY_PLAY);
    const DWORD last = doc().GetActions().back()->GetTime();
    t.host.Advance(last + 400);
    EXPECT_FALSE(t.dialog->HasTimer(IDT_REPLAY_STEP));
    EXPECT_FALSE(view().m_btReNext.IsEnabled());
    // Both of Alice's team are out; the other two hold what they have left.
    EXPECT_EQ(view().GetUserRank(2), 1);
    EXPECT_EQ(view().GetUserRank(0), 2);
    EXPECT_EQ(Hand(2).size(), 0);
    EXPECT_EQ(Hand(0).size(), 0);
    EXPECT_EQ(Hand(3).size(), 22);
    EXPECT_EQ(Hand(1).size(), 27);
    const std::vector<std::string> lines = t.LogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("replay at the end of the hand") != std::string::npos;
    }));
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("skipped") != std::string::npos;
    }));
}

TEST_F(SampleViewerTest, StepsForwardAndBackThroughEveryAction) {
    ASSERT_NE(Access::ViewerDocument(*t.dialog), nullptr);
    t.host.Advance(200);
    const std::size_t count = doc().GetActions().size();
    const std::size_t beat = Find(g_strActionDiscard, 3);  // Bob's one play
    std::vector<int> totals;
    for (std::size_t cursor = doc().GetCursor(); cursor + 1 < count; ++cursor) {
        Send(WM_REPLAY_NEXT);
        ASSERT_EQ(doc().GetCursor(), cursor + 1);
        totals.push_back(HandTotal());
        if (doc().GetCursor() == beat + 1) {
            // Mid-trick: Bob (seat 3) has beaten Alice's straight; the piles show both.
            EXPECT_EQ(view().m_OutCardControl[3].GetCardCount(), 5);
            EXPECT_EQ(view().m_OutCardControl[2].GetCardCount(), 5);
            EXPECT_EQ(Hand(3).size(), 22);
        }
    }
    EXPECT_FALSE(view().m_btReNext.IsEnabled());
    EXPECT_TRUE(std::is_sorted(totals.rbegin(), totals.rend())) << "hands only shrink";
    ASSERT_FALSE(totals.empty()) << "the sample holds no action after the deal";
    EXPECT_EQ(totals.back(), 22 + 27);

    // Back to the start, one action at a time; each step shows the table as it was.
    for (std::size_t i = totals.size(); i-- > 1;) {
        Send(WM_REPLAY_PREV);
        EXPECT_EQ(HandTotal(), totals[i - 1]) << "at action " << doc().GetCursor();
    }
    EXPECT_EQ(t.frame.SoundCalls().size() % 2, 0u);
    EXPECT_TRUE(std::all_of(t.frame.SoundCalls().begin(), t.frame.SoundCalls().end(),
                            [n = 0](bool on) mutable { return on == (n++ % 2 == 1); }));
}

}  // namespace
