/*
 * Runs whole replay documents through recording, saving, loading and playback. Recording needs
 * Init first, since it fixes the start from which action times count; then come players and
 * actions, and Finish, which adds the GameEnd and works out the dealt hands. Loading gives either
 * a complete document or an empty one with an error text. Playback moves a cursor over the
 * actions, and Advance, Seek and the two steps put the due ones into a list held by the caller.
 * The fixture fixes clock, time zone and folder, so that texts and file names can be compared
 * exactly.
 */
#include "replay/ReplayDocument.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/system/Files.h"
#include "replay/ActionKinds.h"
#include "replay/ReplayClock.h"
#include "support/ScopedTimeZone.h"
#include "support/TempFolder.h"

namespace {

constexpr std::uint32_t kStart = 1237061109;  // 2009-03-14 20:05:09 UTC

// The folder is compiled in as an absolute or build-given prefix, so the sample is not looked up
// by its bare name.
const std::string kSample = MORVELT_SOURCE_DIR "/tests/fixtures/replay/sample.rep";

// The data text an action writes.
std::string DataOf(const CAction& action) {
    CMarkup xml;
    xml.AddElem("action");
    action.Write(xml);
    return xml.GetAttrib("data");
}

std::vector<std::string> Names(const CReplayDocument::ActionRefs& actions) {
    std::vector<std::string> names;
    for (const CAction* a : actions)
        names.push_back(a->GetName());
    return names;
}

std::string Contents(const std::string& path) {
    // A file that cannot be opened gives an empty string, so a failed save shows up as a text
    // mismatch.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // caller loads it.
    std::ofstream(path) << text;
}

// A replay file around the given players and actions elements.
std::string ReplayText(const std::string& players, const std::string& actions) {
    // The pieces are pasted in unescaped, which lets a test place broken markup inside an
    // otherwise good file. The root carries only name and version, and that is enough for Load.
    return R"(<?xml version="1.0"?><replay name="Morvelt" version="1"><players>)" + players +
           "</players><actions>" + actions + "</actions><description/></replay>";
}

const char* const kOnePlayer = R"(<player id="1" name="a" nickname="A" seat="2"/>)";

// Gives each test a UTC zone, a clock it can move and a folder of its own. The clock function
// reads m_tick through this on every call, so assigning m_tick is all it takes to move time.
class ReplayDocumentTest : public ::testing::Test {
protected:
    ScopedTimeZone m_zone{"UTC"};
    DWORD m_tick = 0;
    ScopedReplayClock m_clock{{[this] { return m_tick; }, [] { return kStart; }}};
    TempFolder m_dir;

    // Loads text written to a file; the result of Load.
    bool LoadText(CReplayDocument& doc, const std::string& text) {
        // The same file is overwritten on each call, so a test can load several texts one after
        // another, even into one document.
        const std::string path = m_dir / "in.rep";
        WriteFile(path, text);
        return doc.Load(path);
    }

    // Records one action at the given tick. The document owns the action, and the returned pointer
    // is null when the document refuses it, as it does after Finish.
    template <typename Kind, typename... Args>
    Kind* Add(CReplayDocument& doc, DWORD tick, Args&&... args) {
        // The tick is set before the action exists, so its time is right wherever in construction,
        // Init or AddAction the clock is read.
        m_tick = tick;
        auto action = std::make_unique<Kind>();
        action->Init(std::forward<Args>(args)...);
        return static_cast<Kind*>(doc.AddAction(std::move(action)));
    }
};

}  // namespace

TEST_F(ReplayDocumentTest, AWholeHandRoundTrips) {
    // Init takes its start from this tick, so an action at 59350 ends up with time 9350.
    m_tick = 50000;
    CReplayDocument doc;
    doc.Init(1001, "Morvelt", "alice", "");
    // The nickname mixes characters that XML must escape with text outside ASCII. Carol below has
    // the largest 32-bit id and an empty nickname.
    doc.AddPlayer(1001, "alice", "\"&<张三>", 2);
    doc.AddPlayer(1002, "bob", "Bob", 3);
    doc.AddPlayer(4294967295u, "carol", "", 0);
    doc.AddPlayer(1004, "dave", "Dave", 1);

    Add<CActionGameStart>(doc, 50000, true, 2, 1, 3, 3, GameStartNoPayer);
    // The hands are recorded empty and filled by Finish. The order matters for the indexes used
    // below: seats 2, 3, 0 and 1 are actions 1 to 4.
    for (WORD seat : {2, 3, 0, 1})
        Add<CActionDispatch>(doc, 50001, seat);
    // Seat 3 pays a small joker to seat 2 and gets a three back.
    const int smallJoker = (105 << 16) | SmallJoker, three = (2 << 16) | 0x13;
    const BYTE giver[2] = {3, TributeNoSeat}, receiver[2] = {2, TributeNoSeat};
    const DWORD paid[2] = {static_cast<DWORD>(smallJoker), 0};
    const DWORD returned[2] = {static_cast<DWORD>(three), 0};
    Add<CActionJinGong>(doc, 59350, giver, receiver, paid);
    // The return swaps the two seat arrays, as the receiver of the joker now gives a card. The
    // same numbers, upper half included, are used in tribute, plays and remaining hands.
    Add<CActionHuanGong>(doc, 64020, receiver, giver, returned);
    Add<CActionNewTurn>(doc, 64020, WORD{1});
    Add<CActionDiscard>(doc, 66500, WORD{1},
                        CCardList{(107 << 16) | BigJoker, (106 << 16) | BigJoker}, BYTE{2});
    Add<CActionDiscard>(doc, 67000, WORD{2}, CCardList{smallJoker}, BYTE{3});
    Add<CActionPass>(doc, 68210, WORD{3}, BYTE{1});
    Add<CActionRank>(doc, 70000, WORD{1}, WORD{1});
    // Finish adds an action itself, so the clock is moved on before the call.
    m_tick = 84000;
    // The map holds the cards left over per seat; seats 0 and 1 are simply absent. The callback
    // orders a rebuilt hand in place and may be null, as in the next test.
    ASSERT_TRUE(doc.Finish(g_strResultWin, {{2, CCardList{0x05}}, {3, CCardList{three}}},
                           [](CCardList& hand) { std::sort(hand.begin(), hand.end()); }));

    const std::string path = m_dir / "hand.rep";
    ASSERT_TRUE(doc.Save(path));
    EXPECT_NE(
        Contents(path).find(
            R"(<replay name="Morvelt" version="1" time="2009-03-14 20:05:09" playerid="1001" player="alice" title="">)"),
        std::string::npos)
        << Contents(path);

    CReplayDocument back;
    ASSERT_TRUE(back.Load(path)) << back.GetLoadError();
    ASSERT_EQ(back.GetPlayers().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const tagReplayPlayer& a = *doc.GetPlayers()[i];
        const tagReplayPlayer& b = *back.GetPlayers()[i];
        EXPECT_EQ(a.m_dwUserID, b.m_dwUserID);
        EXPECT_EQ(a.m_strName, b.m_strName);
        EXPECT_EQ(a.m_strNickName, b.m_strNickName);
        EXPECT_EQ(a.m_wSeat, b.m_wSeat);
    }
    // Equal counts make the indexed loop below valid, and they show that the GameEnd was saved and
    // loaded too.
    ASSERT_EQ(back.GetActions().size(), doc.GetActions().size());
    for (size_t i = 0; i < doc.GetActions().size(); ++i) {
        const CAction& a = *doc.GetActions()[i];
        const CAction& b = *back.GetActions()[i];
        SCOPED_TRACE(a.GetName());
        EXPECT_EQ(a.GetName(), b.GetName());
        EXPECT_EQ(a.GetTime(), b.GetTime());
        EXPECT_EQ(a.GetSeat(), b.GetSeat());
        // The result is written as WIN but comes back empty, so this one kind would differ.
        if (a.GetName() != g_strActionGameEnd) {
            EXPECT_EQ(DataOf(a), DataOf(b));
        }
    }
    // Times are milliseconds since Init; no joker is lost from a play or a tribute.
    EXPECT_EQ(back.GetActions()[5]->GetTime(), 9350u);
    EXPECT_EQ(DataOf(*back.GetActions()[5]), "3,5:2,5rrD0");
    EXPECT_EQ(DataOf(*back.GetActions()[8]), "RRRRD2");
    EXPECT_EQ(DataOf(*back.GetActions()[9]), "rrD3");
    // The dealt hands rebuilt at the end: tribute goes back to the giver.
    EXPECT_EQ(DataOf(*back.GetActions()[1]), "D5C3");  // seat 2: its three, not the joker
    EXPECT_EQ(DataOf(*back.GetActions()[2]), "rr");    // seat 3: the joker, not the three
    EXPECT_EQ(DataOf(*back.GetActions()[3]), "");      // seat 0: nothing recorded
    EXPECT_EQ(DataOf(*back.GetActions()[4]), "RRRR");
    // Not read back: the root's other attributes and the result.
    EXPECT_EQ(back.m_dwPlayerID, 0u);
    EXPECT_EQ(back.m_strPlayer, "");
    EXPECT_EQ(back.m_tmStart, 0u);
    EXPECT_EQ(DataOf(*back.GetActions().back()), "");
}

// Traces the rebuild with one tribute: a dealt hand is what a seat played plus what it had left,
// less what it received, plus what it gave away.
TEST_F(ReplayDocumentTest, FinishRebuildsDealtHandsThroughTribute) {
    CReplayDocument doc;
    doc.Init(1, "Morvelt", "p", "");
    Add<CActionGameStart>(doc, 0, false, 2, 2, 2, 3, GameStartNoPayer);
    for (WORD seat : {2, 3, 0, 1})
        Add<CActionDispatch>(doc, 0, seat);
    const int king = (80 << 16) | 0x2D, three = (2 << 16) | 0x13, five = (16 << 16) | 0x05;
    // Seat 3 pays the king to seat 0 and gets the three back; one tribute only.
    const BYTE payer[2] = {3, TributeNoSeat}, payee[2] = {0, TributeNoSeat};
    const DWORD kingCard[2] = {static_cast<DWORD>(king), 0};
    const DWORD threeCard[2] = {static_cast<DWORD>(three), 0};
    Add<CActionJinGong>(doc, 10, payer, payee, kingCard);
    Add<CActionHuanGong>(doc, 20, payee, payer, threeCard);
    Add<CActionDiscard>(doc, 30, WORD{3}, CCardList{three}, BYTE{0});
    Add<CActionDiscard>(doc, 40, WORD{0}, CCardList{king}, BYTE{1});
    // Seat 3 played the three and has the five left. The three came from seat 0 and the king went
    // there, so the result is the five and the king. Seat 0 played the king, so it ends with the
    // three alone.
    ASSERT_TRUE(doc.Finish(g_strResultLost, {{3, CCardList{five}}}, nullptr));

    auto dealt = [&](size_t i) {
        // The index is that of the action, not the seat: 1 is seat 2, 2 is seat 3 and 3 is seat 0.
        // The cards come back as bare bytes, so the king is 0x2D without its 80.
        return dynamic_cast<const CActionDispatch&>(*doc.GetActions()[i]).GetCards();
    };
    EXPECT_EQ(dealt(2), (CCardList{0x05, 0x2D}));  // seat 3: the five and the king, not the three
    EXPECT_EQ(dealt(3), (CCardList{0x13}));        // seat 0: the three, not the king
    EXPECT_TRUE(dealt(1).empty());                 // seat 2 had nothing recorded

    // A finished document is not finished again and takes no more actions.
    EXPECT_FALSE(doc.Finish(g_strResultWin, {}, nullptr));
    EXPECT_EQ(Add<CActionNewTurn>(doc, 50, WORD{1}), nullptr);
    EXPECT_EQ(doc.GetActions().back()->GetName(), g_strActionGameEnd);
    EXPECT_EQ(DataOf(*doc.GetActions().back()), "LOST");
}

// Compares the complete text, so a change in indentation, attribute order or number format fails
// here. Times count from Init: 1000 becomes 0 and 2500 becomes 1500.
TEST_F(ReplayDocumentTest, TheFileIsWrittenElementByElementInOrder) {
    m_tick = 1000;
    CReplayDocument doc;
    doc.Init(1001, "Morvelt", "alice", "");
    doc.AddPlayer(1001, "alice", "Alice", 2);
    doc.AddPlayer(1002, "bob", "Bob", 3);
    Add<CActionGameStart>(doc, 1000, true, 2, 1, 2, 0, GameStartNoPayer);
    Add<CActionPass>(doc, 2500, WORD{3}, BYTE{0});
    const std::string path = m_dir / "order.rep";
    // The document was not finished, yet it can be saved; the file then has no GameEnd.
    ASSERT_TRUE(doc.Save(path));
    EXPECT_EQ(Contents(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<replay name=\"Morvelt\" version=\"1\" time=\"2009-03-14 20:05:09\" "
              "playerid=\"1001\" player=\"alice\" title=\"\">\n"
              "  <players>\n"
              "    <player id=\"1001\" name=\"alice\" nickname=\"Alice\" seat=\"2\" />\n"
              "    <player id=\"1002\" name=\"bob\" nickname=\"Bob\" seat=\"3\" />\n"
              "  </players>\n"
              "  <actions>\n"
              "    <action name=\"GameStart\" time=\"0\" data=\"1,2:A,2,0,4\" />\n"
              "    <action name=\"Pass\" time=\"1500\" seat=\"3\" data=\"0\" />\n"
              "  </actions>\n"
              "  <description />\n"
              "</replay>\n");
}

TEST_F(ReplayDocumentTest, TimesAreRebasedAcrossATickWrap) {
    m_tick = 0xFFFFFF00u;
    CReplayDocument doc;
    doc.Init(1, "Morvelt", "p", "");
    // Unsigned subtraction carries over the wrap: 0x100 ticks before it and 0x100 after it make
    // 0x200. A signed or wider difference would be wrong.
    EXPECT_EQ(Add<CActionNewTurn>(doc, 0x100, WORD{1})->GetTime(), 0x200u);
}

TEST_F(ReplayDocumentTest, TheSampleFileStepsForwardAndBack) {
    CReplayDocument doc;
    ASSERT_TRUE(doc.Load(kSample)) << doc.GetLoadError();
    ASSERT_EQ(doc.GetPlayers().size(), 4u);
    EXPECT_EQ(doc.GetPlayers()[1]->m_strNickName, "Bob");
    EXPECT_EQ(doc.GetPlayers()[3]->m_wSeat, 1);
    ASSERT_EQ(doc.GetActions().size(), 24u);

    CReplayDocument::ActionRefs out;
    // False means that actions are still to come. The cursor now stands at 5, the number of
    // actions handed out.
    EXPECT_FALSE(doc.Advance(200, out));  // the start and the four dealt hands
    EXPECT_EQ(Names(out), (std::vector<std::string>{"GameStart", "dispatch", "dispatch", "dispatch",
                                                    "dispatch"}));
    out.clear();
    // A step forward seeks to the cursor plus one, here 6. It hands out actions 0 to 5 from the
    // start, so a viewer can rebuild the table, and sets the play time to that of action 6.
    doc.StepForward(out);  // onto the HuanGong: everything before it again
    EXPECT_EQ(out.size(), 6u);
    EXPECT_EQ(doc.GetCursor(), 6u);
    EXPECT_EQ(doc.GetPlayTime(), 14020u);
    out.clear();
    doc.StepBack(out);  // onto the JinGong
    EXPECT_EQ(out.size(), 5u);
    EXPECT_EQ(doc.GetPlayTime(), 9350u);
    out.clear();
    // Puts the cursor at 1, so that the next step back has only the first action to go to.
    doc.Seek(1, out);
    out.clear();
    doc.StepBack(out);  // from the second action: back to the first, then one millisecond on
    EXPECT_EQ(doc.GetPlayTime(), 1u);
    EXPECT_EQ(doc.GetCursor(), 5u);
    EXPECT_EQ(out.size(), 5u);  // the start and the four hands (the last one is at 1 ms)
    out.clear();
    // Five of the 24 actions are already out, which leaves 19. True tells that the last one has
    // been handed out.
    EXPECT_TRUE(doc.Advance(40000, out));
    EXPECT_EQ(out.size(), 19u);
    EXPECT_EQ(out.back()->GetName(), "GameEnd");
    out.clear();
    doc.StepForward(out);  // from the end: all but the last
    EXPECT_EQ(out.size(), 23u);
    EXPECT_EQ(doc.GetCursor(), 23u);
}

TEST_F(ReplayDocumentTest, CursorHandsOutDueActions) {
    const std::string actions =
        R"(<action name="NewTurn" time="0" data=""/><action name="NewTurn" time="0" data=""/>)"
        R"(<action name="NewTurn" time="5" data=""/><action name="NewTurn" time="900" data=""/>)";
    CReplayDocument doc;
    ASSERT_TRUE(LoadText(doc, ReplayText(kOnePlayer, actions))) << doc.GetLoadError();
    CReplayDocument::ActionRefs out;
    EXPECT_FALSE(doc.Advance(200, out));
    EXPECT_EQ(out.size(), 3u);
    // The list was not cleared, and Advance appends, so three and one make four. The play time is
    // now exactly 900, which shows that an action is due when its time is reached, not passed.
    EXPECT_TRUE(doc.Advance(700, out));
    EXPECT_EQ(out.size(), 4u);

    out.clear();
    // Hands out the two actions before index 2 and takes the time of the third, which is 5.
    doc.Seek(2, out);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(doc.GetPlayTime(), 5u);
    out.clear();
    doc.Seek(4, out);  // no such action
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(doc.GetCursor(), 2u);

    out.clear();
    // Runs to the end, with the cursor at 4. The step that follows cannot go to 5 and settles on
    // the last index, 3.
    doc.Advance(1000, out);
    out.clear();
    doc.StepForward(out);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(doc.GetCursor(), 3u);
    out.clear();
    doc.StepForward(out);  // on the last: the same again, never the last itself
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(doc.GetCursor(), 3u);
}

TEST_F(ReplayDocumentTest, EmptyAndFailedDocumentsDoNothingOnTheCursor) {
    CReplayDocument fresh;
    CReplayDocument failed;
    EXPECT_FALSE(LoadText(failed, ReplayText(kOnePlayer, R"(<action name="Nope" time="1"/>)")));
    for (CReplayDocument* doc : {&fresh, &failed}) {
        CReplayDocument::ActionRefs out;
        // With no actions nothing is left to hand out, so Advance reports the end at once.
        EXPECT_TRUE(doc->Advance(200, out));
        doc->Seek(0, out);
        doc->StepBack(out);
        doc->StepForward(out);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(doc->GetCursor(), 0u);
    }
}

TEST_F(ReplayDocumentTest, HostileAndMalformedFilesAreRefusedWhole) {
    // This valid action comes before a bad one in two of the rows, so the check for empty lists
    // also covers a failure after something was read.
    const std::string goodAction = R"(<action name="Pass" time="1" seat="2" data="3"/>)";
    std::string deepAction = R"(<action name="Pass" time="1" data="3"><x/></action>)";
    // Each text spoils one thing. A player seat of 70000 refuses the whole file, although the same
    // fault in an action only costs that action its seat.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"root name in another case",
         R"(<replay name="morvelt"><players>)" + std::string(kOnePlayer) + "</players></replay>"},
        {"root without name", "<replay><players/></replay>"},
        {"unknown action",
         ReplayText(kOnePlayer, goodAction + R"(<action name="Jump" time="2"/>)")},
        {"short game start",
         ReplayText(kOnePlayer, R"(<action name="GameStart" time="0" data="1,2:A,2,0,"/>)")},
        {"player seat too large",
         ReplayText(R"(<player id="1" name="a" nickname="" seat="70000"/>)", "")},
        {"player id too large",
         ReplayText(R"(<player id="4294967296" name="a" nickname="" seat="1"/>)", "")},
        {"player without id", ReplayText(R"(<player name="a" nickname="" seat="1"/>)", "")},
        {"action time missing", ReplayText(kOnePlayer, R"(<action name="Pass" data="1"/>)")},
        {"action time too large",
         ReplayText(kOnePlayer, R"(<action name="Pass" time="99999999999" data="1"/>)")},
        {"pass seat too large",
         ReplayText(kOnePlayer, R"(<action name="Pass" time="1" data="300"/>)")},
        {"odd card text",
         ReplayText(kOnePlayer, R"(<action name="Discard" time="1" data="H5S5D"/>)")},
        {"nested deeper than the format", ReplayText(kOnePlayer, goodAction + deepAction)},
        {"entities",
         R"(<!DOCTYPE replay [<!ENTITY n "Morvelt">]><replay name="&n;"><players/></replay>)"},
        {"not well-formed", ReplayText(kOnePlayer, "<action name=\"Pass\" time=\"1\"")},
        {"not XML", "\x01\x02 binary junk"},
    };
    for (const auto& c : cases) {
        CReplayDocument doc;
        EXPECT_FALSE(LoadText(doc, c.text)) << c.what;
        EXPECT_FALSE(doc.GetLoadError().empty()) << c.what;
        EXPECT_TRUE(doc.GetPlayers().empty()) << c.what << ": nothing half-loaded";
        EXPECT_TRUE(doc.GetActions().empty()) << c.what;
    }

    CReplayDocument doc;
    EXPECT_FALSE(doc.Load(m_dir / "missing.rep"));
    const std::string big = m_dir / "big.rep";
    {
        std::ofstream out(big);
        // The trailing blanks are legal XML, so only the size can refuse this file. The inner
        // block closes the stream, so that all of it is written before Load.
        out << ReplayText(kOnePlayer, "") << std::string(CMarkup::kMaxFileBytes, ' ');
    }
    EXPECT_FALSE(doc.Load(big));
}

// Load looks for the players first and then searches onwards for the actions, without going back.
// Missing parts leave their list empty but do not make it fail.
TEST_F(ReplayDocumentTest, ElementsAreLookedUpInOrder) {
    CReplayDocument doc;
    // Actions before players are lost.
    ASSERT_TRUE(LoadText(
        doc,
        R"(<replay name="Morvelt"><actions><action name="NewTurn" time="1"/></actions><players>)" +
            std::string(kOnePlayer) + "</players></replay>"));
    EXPECT_EQ(doc.GetPlayers().size(), 1u);
    EXPECT_TRUE(doc.GetActions().empty());
    // Another root: read at the top level, so nothing is found.
    ASSERT_TRUE(LoadText(doc, "<other><players>" + std::string(kOnePlayer) + "</players></other>"));
    EXPECT_TRUE(doc.GetPlayers().empty());
    // Strangers between the elements are passed over.
    ASSERT_TRUE(LoadText(
        doc, R"(<replay name="Morvelt" extra="1"><note/><players><x/>)" + std::string(kOnePlayer) +
                 R"(</players><actions><y/><action name="NewTurn" time="1"/></actions></replay>)"));
    EXPECT_EQ(doc.GetPlayers().size(), 1u);
    EXPECT_EQ(doc.GetActions().size(), 1u);
}

TEST_F(ReplayDocumentTest, SaveAsNamesTheFileAfterTheStartTime) {
    CReplayDocument doc;
    doc.Init(1, "Morvelt", "alice", "");
    const std::string folder = m_dir.Path() + "\\replay\\";
    // Backslashes in the folder become slashes, and the blank and colons of the start time become
    // underscores.
    EXPECT_EQ(doc.SaveAsPath(folder, "alice"), m_dir / "replay/alice_2009-03-14_20_05_09.rep");
    ASSERT_TRUE(doc.SaveAs(folder, "alice"));
    EXPECT_TRUE(platform::FileExists(m_dir / "replay/alice_2009-03-14_20_05_09.rep"));

    EXPECT_FALSE(doc.SaveAs(m_dir.Path(), std::string(1000, 'x')));  // path above 999 characters
    EXPECT_FALSE(doc.SaveAs(m_dir / "a/b", "alice"));                // one folder level only
    // Unlike SaveAs, which made the replay folder above, Save does not create a missing folder.
    EXPECT_FALSE(doc.Save(m_dir / "missing/x.rep"));
}
