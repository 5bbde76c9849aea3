// The whole client over TCP: the application object opens the game dialog on the headless
// host's loop, connects to the scripted server on 127.0.0.1 and plays a hand from the users'
// entry to the game end. The server expects each client command byte for byte; the test plays
// the local user as a user would, clicking cards and buttons in the view.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/GameClientApp.h"
#include "client/GameClientDlg.h"
#include "client/GameDefs.h"
#include "client/GameStartRecord.h"
#include "client/ProtocolRecords.h"
#include "client/SceneRecords.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/frame/FrameProtocol.h"
#include "platform/frame/GameFrame.h"
#include "platform/frame/SessionToken.h"
#include "platform/system/Log.h"
#include "platform/testing/ScriptedServer.h"
#include "platform/windowing/HeadlessHost.h"
#include "support/TempFolder.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/EndRecordBuilder.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/SceneRecordBuilder.h"

namespace {

using platform::ToHex;

constexpr WORD kMe = 2;  // the local chair; the partner sits at 0
constexpr DWORD kMyId = 12;

// The program's resource folder in a sandbox: the built files, with the sandbox options
// (classic layout remembered, no sound, no save prompt).
class ProgramFolder {
public:
    ProgramFolder() {
        namespace fs = std::filesystem;
        const fs::path resources(MORVELT_RESOURCE_DIR);
        const fs::path own = fs::path(m_root.Path()) / "Morvelt";
        fs::create_directories(own);
        for (const fs::directory_entry& entry : fs::directory_iterator(resources)) {
            const fs::path target = own / entry.path().filename();
            if (entry.is_directory())
                fs::create_directory_symlink(entry.path(), target);
            else if (entry.path().extension() == ".xml")
                fs::copy_file(entry.path(), target);
        }
        std::ofstream(own / "gameConfig.xml", std::ios::trunc) << kSandboxOptions;
        ::setenv("MORVELT_RESOURCES", own.c_str(), 1);
    }
    ~ProgramFolder() { ::unsetenv("MORVELT_RESOURCES"); }
    const std::string& Root() const { return m_root.Path(); }

private:
    TempFolder m_root;
};

class HandApp : public CGameClientApp {
protected:
    std::unique_ptr<platform::AudioService> CreateAudio() override {
        return std::make_unique<platform::RecordingAudio>();
    }
};

std::string UserHex(DWORD id, WORD chair, const char* name, BYTE status) {
    return ToHex(platform::EncodeUser(platform::MakeUser(id, chair, name, {}, 0, status), false));
}

std::string Hex(const std::vector<BYTE>& bytes) {
    return bytes.empty() ? "-" : ToHex(bytes);
}

// The client's commands as the server reads them, built byte by byte.
// The play (112 bytes): the count, then the cards in the order the hand shows them.
std::vector<BYTE> PlayCommand(const CCardList& cards) {
    RecordBuilder r(112);
    r.Byte(0, static_cast<BYTE>(cards.size()));
    for (int i = 0; i < cards.size(); ++i)
        r.Dword(4 + 4 * static_cast<std::size_t>(i), static_cast<DWORD>(cards[i]));
    return r;
}
// The tribute or its return (12 bytes): the status (1 pay, 2 return), the chair, the card.
std::vector<BYTE> TributeCommand(DWORD status, WORD chair, int card) {
    return RecordBuilder(12).Dword(0, status).Word(4, chair).Dword(8, static_cast<DWORD>(card));
}

// The script of the hand, built line by line.
class HandScript {
public:
    HandScript& Line(const std::string& line) {
        m_text += line + "\n";
        return *this;
    }
    HandScript& Game(WORD sub, const std::vector<BYTE>& bytes) {
        return Line("send game " + std::to_string(sub) + " " + Hex(bytes));
    }
    HandScript& Expect(WORD sub, const std::vector<BYTE>& bytes) {
        return Line("expect command " + std::to_string(sub) + " " + Hex(bytes));
    }
    HandScript& Users(BYTE status) {
        static const char* const names[] = {"east", "south", "me", "north"};
        for (WORD c = 0; c < GAME_PLAYER; ++c)
            Line(std::string(status == US_SIT ? "send user_enter 0 " : "send user_status 0 ") +
                 UserHex(10 + c, c, names[c], status));
        return *this;
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// One thing the local user does once the table lets it: a click (or a few) when ready() holds.
struct UserStep {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
};

class EndToEndHand : public ::testing::Test {
protected:
    CGameClientDlg& Dialog() { return *dynamic_cast<CGameClientDlg*>(app.GetMainDialog()); }
    CGameClientView& View() { return Dialog().GetView(); }

    // A click at a back-buffer point of the view, as the user makes it.
    void ClickAt(CPoint buffer) {
        CGameClientView& view = View();
        const CPoint client = buffer - view.GetShakeOrigin();
        host.MouseMove(view, client);
        host.MousePress(view, platform::MouseButton::Left, client);
        host.MouseRelease(view, platform::MouseButton::Left, client);
        host.DrainPosted();
    }
    void ClickButton(const CControlBase& button) {
        // A button without its picture has no size and takes no click.
        EXPECT_FALSE(button.GetRect().IsRectEmpty()) << "the built pictures are missing";
        ClickAt(button.GetRect().CenterPoint());
    }
    static bool Usable(const CControlBase& button) {
        return button.IsVisible() && button.IsEnabled();
    }
    // Raises each of cards in the own hand by a click on the part of it the user sees.
    void RaiseCards(const CCardList& cards) {
        CMorveltCardControl& hand = View().m_HandCardControl;
        for (const int card : cards) {
            const std::vector<tagHandCard>& shown = hand.GetFanCards();
            const CRect rc = hand.GetCardsRect();
            for (std::size_t i = 0; i < shown.size(); ++i) {
                if (shown[i].nValue == card && !shown[i].bRaised) {
                    ClickAt(CPoint(rc.left + static_cast<int>(i) * hand.GetCardStep() + 5,
                                   rc.bottom - 10));
                    break;
                }
            }
        }
    }
    // Lowers every raised card of the own hand by a click on its raised top.
    void LowerRaisedCards() {
        CMorveltCardControl& hand = View().m_HandCardControl;
        const CRect rc = hand.GetCardsRect();
        for (std::size_t i = 0; i < hand.GetFanCards().size(); ++i)
            if (hand.GetFanCards()[i].bRaised)
                ClickAt(CPoint(rc.left + static_cast<int>(i) * hand.GetCardStep() + 5, rc.top + 5));
    }
    // Raises cards and plays them.
    UserStep Play(const std::string& what, const CCardList& cards) {
        // The play button shows at the turn; it is enabled once the raised cards make a play.
        return {what, [this] { return View().m_btOutCard.IsVisible(); },
                [this, cards] {
                    RaiseCards(cards);
                    ClickButton(View().m_btOutCard);
                }};
    }
    UserStep Pass(const std::string& what) {
        return {what, [this] { return Usable(View().m_btPass); },
                [this] { ClickButton(View().m_btPass); }};
    }
    // Returns a card of the tribute: the card just received is raised, so it is lowered first.
    UserStep Return(const std::string& what, const CCardList& card) {
        return {what, [this] { return View().m_btReturn.IsVisible(); },
                [this, card] {
                    LowerRaisedCards();
                    RaiseCards(card);
                    ClickButton(View().m_btReturn);
                }};
    }
    // The end panel's go-on button: ready for the next hand.
    UserStep GoOn(const std::string& what) {
        return {what, [this] { return Usable(View().m_EndInfo.m_btGoOn); },
                [this] { ClickButton(View().m_EndInfo.m_btGoOn); }};
    }
    UserStep Start(const std::string& what) {
        return {what, [this] { return Usable(View().m_btStart); },
                [this] { ClickButton(View().m_btStart); }};
    }

    // Runs the client against the script until the server is done, taking the user's steps in
    // order as the table allows them.
    void RunHand(const HandScript& script, std::vector<UserStep> steps) {
        std::string error;
        auto parsed = platform::ParseServerScript(script.Text(), &error);
        ASSERT_TRUE(parsed.has_value()) << error;
        platform::ScriptedServer server(std::move(*parsed));
        ASSERT_TRUE(server.Start());
        app.SetWorkDirectory(folder.Root());
        app.SetCommandLine(platform::CommandLine(
            "/opt/morvelt/morvelt",
            {"/Server:" + server.Address(), "/UserID:" + std::to_string(kMyId)}));
        ::unsetenv(platform::kSessionTokenVariable);
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(dynamic_cast<CGameClientDlg*>(app.GetMainDialog()), nullptr);

        std::size_t next = 0;
        for (int i = 0; i < 60000 && !server.Done(); ++i) {
            host.Advance(platform::GameFrame::kPollIntervalMs);
            if (next < steps.size() && steps[next].ready()) {
                steps[next].act();
                ++next;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        host.Advance(platform::GameFrame::kPollIntervalMs);
        server.Join();
        EXPECT_TRUE(server.Passed()) << (server.Failures().empty() ? "" : server.Failures()[0]);
        EXPECT_EQ(next, steps.size())
            << "the table never let the user " << (next < steps.size() ? steps[next].what : "");
        // What the client sent and logged, to read a failed script by.
        if (!server.Passed()) {
            for (const platform::FrameRecord& frame : server.Received())
                ADD_FAILURE() << "received " << frame.kind << " " << frame.sub << " "
                              << Hex(frame.payload);
            for (const std::string& line : log.Lines())
                ADD_FAILURE() << "log: " << line;
        }
        app.ExitInstance();
    }

    ProgramFolder folder;
    platform::LogCapture log;
    platform::HeadlessHost host;
    HandApp app;
};

// The local hand at level 2: a three to lead, four sevens for a bomb, the wild heart two and an
// eight for a pair, a four to return after the tribute, and cards that are never played.
CCardList MyHand() {
    return Cards({0x03, 0x07, 0x17, 0x27, 0x37, 0x22, 0x08, 0x04, 0x14,
                  0x05, 0x15, 0x09, 0x19, 0x0A, 0x1A, 0x0B, 0x1B, 0x0C,
                  0x1C, 0x0D, 0x1D, 0x01, 0x11, 0x4E, 0x4F, 0x3A, 0x3B});
}

// A hand with tribute: payer pays to the local chair, which returns a card.
std::vector<BYTE> GameStart(WORD first, const CCardList& hand, WORD payer) {
    CMD_S_GameStart start;
    start.wFirstUser = first;
    for (std::size_t i = 0; i < start.dwCardData.size(); ++i)
        start.dwCardData[i] = static_cast<DWORD>(hand[static_cast<int>(i)]);
    start.bNoTribute = 0;
    start.wPayUser = {payer, CMD_S_GameStart::kTributeRefused};
    start.cbTributeState[payer] = 1;  // pays
    start.cbTributeState[kMe] = 2;    // returns
    start.LevelInfo.dwTeamLevel = {2, 2};
    start.LevelInfo.dwLightCard = 1;
    std::vector<BYTE> bytes(CMD_S_GameStart::kWireSize);
    EXPECT_TRUE(start.Encode(bytes));
    return bytes;
}

// The end of the hand: chairs 3 and 1 went out first and second; the partners keep their cards
// and the other team climbs to level 5.
std::vector<BYTE> GameEnd(const CCardList& mine, const CCardList& partners) {
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.lScore = {-3, 3, -3, 3};
    end.wRankOrder = {3, 1, 0, kMe};
    end.Remains = {};
    for (const auto& [chair, cards] : {std::pair{WORD{0}, partners}, std::pair{kMe, mine}}) {
        end.Remains.cbCardCount[chair] = static_cast<BYTE>(cards.size());
        for (int i = 0; i < cards.size(); ++i)
            end.Remains.dwCardData[chair][static_cast<std::size_t>(i)] =
                static_cast<DWORD>(cards[i]);
    }
    end.LevelInfo.dwTeamLevel = {2, 5};
    end.LevelInfo.dwBankerTeam = 1;
    return scenetest::Bytes(end);
}

TEST_F(EndToEndHand, AHandFromTheUsersEntryToTheGameEnd) {
    const CCardList hand = MyHand();
    // The other chairs' cards: copies the local hand does not hold.
    const CCardList three = Cards({0x03});
    const CCardList five = {DeckCard(0x35, 1)};
    const CCardList sixes = {DeckCard(0x06, 1), DeckCard(0x16, 1)};
    const CCardList wildNines = {DeckCard(0x22, 1), DeckCard(0x39, 1)};
    const CCardList bomb = Cards({0x37, 0x27, 0x17, 0x07});
    const CCardList wildEights = Cards({0x22, 0x08});
    // The tribute: chair 3 pays its big joker, the local chair returns a four.
    const DWORD tribute = static_cast<DWORD>(DeckCard(0x4F, 1));
    const CCardList four = Cards({0x04});
    const DWORD none = 0;
    const WORD noChair = 0xFFFF;

    HandScript script;
    script.Line("expect hello 0 " + ToHex(*platform::EncodeHello(kMyId, "")))
        .Line("send welcome 0 02000000")
        .Line("send table_info 0 00000000")
        .Users(US_SIT)
        .Line("send scene 0 00" + ToHex(scenetest::Bytes(scenetest::MakeFreeScene())))
        // The free scene passes the options' look-on choice to every watcher.
        .Line("expect allow_lookon 0 0000000001")
        // Ready, and the four players ready.
        .Line("expect ready 0 -")
        .Users(US_READY)
        .Game(SUB_S_GAME_START, GameStart(kMe, hand, 3))
        // Chair 3 pays the tribute to the local chair, which returns a four; then it leads.
        .Game(SUB_S_PAY_TRIBUTE,
              records::PayTribute(1, {none, none, none, tribute}, {noChair, noChair, noChair, kMe}))
        .Expect(SUB_C_PAY_TRIBUTE, TributeCommand(2, kMe, four[0]))
        .Game(SUB_S_PAY_TRIBUTE,
              records::PayTribute(2, {none, none, static_cast<DWORD>(four[0]), none},
                                  {noChair, noChair, noChair, kMe}, kMe))
        // The local player leads a single three.
        .Expect(SUB_C_OUT_CARD, PlayCommand(three))
        .Game(SUB_S_OUT_CARD, records::OutCard(kMe, 3, three))
        .Game(SUB_S_OUT_CARD, records::OutCard(3, 0, five))
        .Game(SUB_S_PASS_CARD, records::PassCard(0, 1))
        .Game(SUB_S_PASS_CARD, records::PassCard(1, kMe))
        .Expect(SUB_C_PASS_CARD, {})
        .Game(SUB_S_PASS_CARD, records::PassCard(kMe, 3, 1))
        // A pair, a pair of nines made with the wild heart two, and the local bomb.
        .Game(SUB_S_OUT_CARD, records::OutCard(3, 0, sixes))
        .Game(SUB_S_OUT_CARD, records::OutCard(0, 1, wildNines))
        .Game(SUB_S_PASS_CARD, records::PassCard(1, kMe))
        .Expect(SUB_C_OUT_CARD, PlayCommand(bomb))
        .Game(SUB_S_OUT_CARD, records::OutCard(kMe, 3, bomb))
        .Game(SUB_S_PASS_CARD, records::PassCard(3, 0))
        .Game(SUB_S_PASS_CARD, records::PassCard(0, 1))
        .Game(SUB_S_PASS_CARD, records::PassCard(1, kMe, 1))
        // The local lead: a pair of eights with the wild card.
        .Expect(SUB_C_OUT_CARD, PlayCommand(wildEights))
        .Game(SUB_S_OUT_CARD, records::OutCard(kMe, 3, wildEights))
        .Game(SUB_S_RANK, records::Rank(3, 1))
        .Game(SUB_S_RANK, records::Rank(1, 2));
    // The hand ends with what the partners hold; the go-on button readies the local player.
    CCardList left = hand;
    left.push_back(static_cast<int>(tribute));
    for (const CCardList* played : {&four, &three, &bomb, &wildEights})
        EXPECT_TRUE(left.RemoveCards(*played, -1));
    const CCardList partners = {DeckCard(0x0D, 1), DeckCard(0x1D, 1), DeckCard(0x3D, 0)};
    script.Game(SUB_S_GAME_END, GameEnd(left, partners)).Line("expect ready 0 -");

    RunHand(script, {Start("start"), Return("return a four", four), Play("lead a three", three),
                     Pass("pass"), Play("bomb", bomb), Play("lead a wild pair", wildEights),
                     GoOn("go on after the end")});
}

}  // namespace
