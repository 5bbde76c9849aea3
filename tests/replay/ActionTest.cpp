/*
 * Checks how replay actions become XML attributes and how those attributes become actions again.
 * In one direction a test fills an action through Init, lets Write put it on an element and
 * compares the attributes. In the other it builds an element from text and hands it to
 * CActionFactory::CreateAction, which returns an action or null. The joker test joins both
 * directions, so a written element goes straight back into the factory. Cards are numbers whose
 * low byte holds suit and rank, as 0x2D for HK, while the upper half does not reach the text.
 */
#include "replay/ActionKinds.h"

#include <functional>

#include <gtest/gtest.h>

#include "replay/ActionFactory.h"
#include "replay/ReplayClock.h"

namespace {

// The cursor on a lone <action .../> element with the given attributes.
CMarkup ActionElement(const std::string& attributes) {
    CMarkup xml;
    // EXPECT is used because ASSERT returns without a value, which a function returning CMarkup
    // cannot do. Text that fails to parse is reported here, and the caller still runs on.
    EXPECT_TRUE(xml.SetDoc("<action " + attributes + "/>")) << xml.GetError();
    xml.FindElem("action");
    return xml;
}

// Null means that the factory refused the element. Nothing tells which attribute caused it, so a
// refusal test has to keep the other attributes valid.
std::unique_ptr<CAction> ReadAction(const std::string& attributes) {
    CMarkup xml = ActionElement(attributes);
    return CActionFactory::CreateAction(xml);
}

// The action written on a fresh element, read back as that element.
CMarkup Written(const CAction& action) {
    CMarkup xml;
    xml.AddElem("action");
    action.Write(xml);
    return xml;
}

// The time and seat test walks this list, so a kind left out of it is not covered there.
const std::string kAllNames[] = {
    g_strActionGameStart, g_strActionJinGong,  g_strActionHuanGong,
    g_strActionDiscard,   g_strActionDispatch, g_strActionPass,
    g_strActionGameEnd,   g_strActionNewTurn,  g_strActionRank,
};

// A data text every kind accepts.
std::string ValidData(const std::string& name) {
    // GameStart and the two tribute kinds have fixed positions in their text, and card texts come
    // in pairs of characters. The plain "1" at the end serves as a seat for Pass, as a place for
    // Rank, and is accepted by the kinds that do not read their data.
    if (name == g_strActionGameStart)
        return "1,2:A,2,0,4";
    if (name == g_strActionJinGong || name == g_strActionHuanGong)
        return "3,5:0,5HKD0";
    if (name == g_strActionDiscard)
        return "H5D3";
    if (name == g_strActionDispatch)
        return "H5";
    return "1";
}

}  // namespace

TEST(ActionTest, EveryKindWritesItsDataText) {
    // Actions take their time from this clock, so every row below expects 777. The second
    // function, which supplies a document's start time, can stay null because no document is begun
    // here.
    ScopedReplayClock clock({[] { return DWORD{777}; }, nullptr});
    const BYTE givers[2] = {3, TributeNoSeat}, receivers[2] = {0, TributeNoSeat};
    // The 7 in the upper half vanishes on writing: the card comes out as HK. The unused second
    // slot is 0, which is suit D with rank 0 and so is written as D0.
    const DWORD oneTribute[2] = {(7u << 16) | 0x2D, 0};
    const BYTE twoGivers[2] = {3, 1}, twoReceivers[2] = {0, 2};
    // Here the joker sits in the second slot, so both tribute slots are checked with a real card.
    const DWORD jokerSecond[2] = {0x2D, (106u << 16) | BigJoker};

    auto gameStart = std::make_unique<CActionGameStart>();
    // Written as 1,2:A,2,0,4: the flag, our level 2, their level 1 as A, first seat 2, payer 0,
    // and 4 for the missing second payer. Each value has to fit one character, since the reader
    // goes by position.
    gameStart->Init(true, 2, 1, 2, 0, GameStartNoPayer);
    auto jinGong = std::make_unique<CActionJinGong>();
    jinGong->Init(givers, receivers, oneTribute);
    auto jinGongJoker = std::make_unique<CActionJinGong>();
    jinGongJoker->Init(twoGivers, twoReceivers, jokerSecond);
    auto huanGong = std::make_unique<CActionHuanGong>();
    huanGong->Init(twoReceivers, twoGivers, oneTribute);
    auto discard = std::make_unique<CActionDiscard>();
    // The next seat follows the cards as if it were a diamond: H5, S5, then D3 for seat 3.
    discard->Init(2, CCardList{(20 << 16) | 0x25, (22 << 16) | 0x35}, 3);
    auto bomb = std::make_unique<CActionDiscard>();
    bomb->Init(1, CCardList{BigJoker, BigJoker, SmallJoker, SmallJoker}, 0);
    auto dispatch = std::make_unique<CActionDispatch>();
    dispatch->Init(0);
    dispatch->AddCards(CCardList{(104 << 16) | SmallJoker, (9 << 16) | 0x04});
    auto pass = std::make_unique<CActionPass>();
    pass->Init(1, 3);
    auto gameEnd = std::make_unique<CActionGameEnd>();
    // The hand given for seat 2 does not show up in the expected data, which is the result word
    // alone.
    gameEnd->Init(g_strResultLost, {{2, CCardList{0x33}}});
    auto newTurn = std::make_unique<CActionNewTurn>();
    newTurn->Init(1);
    auto rank = std::make_unique<CActionRank>();
    rank->Init(3, 2);

    // For the tribute kinds the expected seat is that of the first giver: 3 for JinGong, 0 for
    // HuanGong, whose givers are the earlier receivers.
    const struct {
        const CAction* action;
        const char* name;
        const char* seat;  // "" when absent
        const char* data;
    } cases[] = {
        {gameStart.get(), "GameStart", "", "1,2:A,2,0,4"},
        {jinGong.get(), "JinGong", "3", "3,5:0,5HKD0"},
        {jinGongJoker.get(), "JinGong", "3", "3,A:0,2HKRR"},
        {huanGong.get(), "HuanGong", "0", "0,2:3,AHKD0"},
        {discard.get(), "Discard", "2", "H5S5D3"},
        {bomb.get(), "Discard", "1", "RRRRrrrrD0"},
        {dispatch.get(), "dispatch", "0", "rrD4"},
        {pass.get(), "Pass", "1", "3"},
        {gameEnd.get(), "GameEnd", "", "LOST"},
        {newTurn.get(), "NewTurn", "1", ""},
        {rank.get(), "Rank", "3", "2"},
    };
    for (const auto& c : cases) {
        CMarkup xml = Written(*c.action);
        EXPECT_EQ(xml.GetAttrib("name"), c.name);
        EXPECT_EQ(xml.GetAttrib("time"), "777") << c.name;
        // An absent attribute also reads as an empty string, so this comparison cannot tell a
        // missing seat from an empty one.
        EXPECT_EQ(xml.GetAttrib("seat"), c.seat) << c.name;
        EXPECT_EQ(xml.GetAttrib("data"), c.data) << c.name;
    }
    // The dealt hand keeps card bytes only.
    EXPECT_EQ(dispatch->GetCards(), (CCardList{SmallJoker, 0x04}));
    // Attributes in the order name, time, seat, data.
    EXPECT_NE(Written(*pass).GetDoc().find(R"(<action name="Pass" time="777" seat="1" data="3")"),
              std::string::npos);
}

TEST(ActionTest, DataTextsReadAsWritten) {
    using Check = std::function<void(const CAction&)>;
    // Rows that do not read give a null check. Rows that do read show how lenient each kind is:
    // GameStart accepts other separators but only the exact length, while a tribute needs at least
    // nine characters, enough for the seats and the first card.
    const struct {
        const char* name;
        const char* data;
        bool reads;
        Check check;
    } cases[] = {
        {"GameStart", "1,2:A,2,0,4", true,
         [](const CAction& a) {
             // The cast to a reference throws std::bad_cast on a mismatch, so each check also
             // proves that the factory made the right class for the name.
             auto& s = dynamic_cast<const CActionGameStart&>(a);
             EXPECT_TRUE(s.m_bOurLevel);
             EXPECT_EQ(s.m_cbOurLevel, 2);
             EXPECT_EQ(s.m_cbTheirLevel, 1);
             EXPECT_EQ(s.m_cbFirstSeat, 2);
             EXPECT_EQ(s.m_cbPayer[0], 0);
             EXPECT_EQ(s.m_cbPayer[1], 4);  // the no-payer value 100 comes back as 4
         }},
        {"GameStart", "1x2yAz2w0v4", true,
         [](const CAction& a) {
             auto& s = dynamic_cast<const CActionGameStart&>(a);
             EXPECT_TRUE(s.m_bOurLevel);
             EXPECT_EQ(s.m_cbTheirLevel, 1);
             EXPECT_EQ(s.m_cbPayer[1], 4);
         }},
        {"GameStart", "0,K:R,3,3,5", true,
         [](const CAction& a) {
             auto& s = dynamic_cast<const CActionGameStart&>(a);
             EXPECT_FALSE(s.m_bOurLevel);
             EXPECT_EQ(s.m_cbOurLevel, 13);
             EXPECT_EQ(s.m_cbTheirLevel, 15);  // kept as read: the viewer checks levels
         }},
        {"GameStart", "1,2:A,2,0,", false, nullptr},
        {"GameStart", "1,2:A,2,0,44", false, nullptr},
        {"JinGong", "3,5:0,5HKD0", true,
         [](const CAction& a) {
             auto& t = dynamic_cast<const CActionJinGong&>(a);
             EXPECT_EQ(t.m_cbGiver[0], 3);
             EXPECT_EQ(t.m_cbGiver[1], 5);
             EXPECT_EQ(t.m_cbReceiver[0], 0);
             EXPECT_EQ(t.m_cbReceiver[1], 5);
             EXPECT_EQ(t.m_dwCard[0], 0x2Du);
             EXPECT_EQ(t.m_dwCard[1], 0u);
         }},
        {"HuanGong", "3,5:0,5HK", true,
         [](const CAction& a) {
             auto& t = dynamic_cast<const CActionHuanGong&>(a);
             EXPECT_EQ(t.m_dwCard[0], 0x2Du);
             EXPECT_EQ(t.m_dwCard[1], 0u);
         }},
        {"HuanGong", "3,5:0,5HKR", true,
         [](const CAction& a) {
             EXPECT_EQ(dynamic_cast<const CActionHuanGong&>(a).m_dwCard[1], 0u);  // short field
         }},
        {"JinGong", "3,1:0,2rrRR", true,
         [](const CAction& a) {
             // The seats stand at positions 0, 2, 4 and 6 and the cards at 7 and 9, so rr and RR
             // are each taken as a pair.
             auto& t = dynamic_cast<const CActionJinGong&>(a);
             EXPECT_EQ(t.m_dwCard[0], SmallJoker);
             EXPECT_EQ(t.m_dwCard[1], BigJoker);
         }},
        {"JinGong", "3,5:0,5H", false, nullptr},
        {"Discard", "H5S5D3", true,
         [](const CAction& a) {
             auto& d = dynamic_cast<const CActionDiscard&>(a);
             EXPECT_EQ(d.GetCards(), (CCardList{0x25, 0x35}));
             EXPECT_EQ(d.m_cbNextSeat, 3);
         }},
        {"Discard", "D2", true,
         [](const CAction& a) {
             // The last pair is the next seat, not a card. D is suit 0, so D2 is the byte 0x02 and
             // gives seat 2 with no cards left over.
             auto& d = dynamic_cast<const CActionDiscard&>(a);
             EXPECT_TRUE(d.GetCards().empty());
             EXPECT_EQ(d.m_cbNextSeat, 2);
         }},
        {"Discard", "", true,
         [](const CAction& a) {
             auto& d = dynamic_cast<const CActionDiscard&>(a);
             EXPECT_TRUE(d.GetCards().empty());
             EXPECT_EQ(d.m_cbNextSeat, 0);
         }},
        {"Discard", "H5S3", true,
         [](const CAction& a) {
             // The next seat is the whole card byte, kept as read for the viewer to check.
             EXPECT_EQ(dynamic_cast<const CActionDiscard&>(a).m_cbNextSeat, 0x33);
         }},
        {"Discard", "H5S5D", false, nullptr},
        {"dispatch", "SAS5H5C3", true,
         [](const CAction& a) {
             // Every pair is a card here, with no seat at the end. The suit is the high half of
             // the byte, S 3, H 2, C 1 and D 0, so SA becomes 0x31 and C3 becomes 0x13.
             EXPECT_EQ(dynamic_cast<const CActionDispatch&>(a).GetCards(),
                       (CCardList{0x31, 0x35, 0x25, 0x13}));
         }},
        {"dispatch", "", true,
         [](const CAction& a) {
             EXPECT_TRUE(dynamic_cast<const CActionDispatch&>(a).GetCards().empty());
         }},
        {"dispatch", "SAS", false, nullptr},
        {"Pass", "3", true,
         [](const CAction& a) { EXPECT_EQ(dynamic_cast<const CActionPass&>(a).m_cbNextSeat, 3); }},
        {"Pass", "next 2!", true,
         [](const CAction& a) { EXPECT_EQ(dynamic_cast<const CActionPass&>(a).m_cbNextSeat, 2); }},
        {"Pass", "", true,
         [](const CAction& a) { EXPECT_EQ(dynamic_cast<const CActionPass&>(a).m_cbNextSeat, 0); }},
        {"Pass", "259", false, nullptr},  // would wrap to seat 3
        {"Pass", "-1", false, nullptr},
        {"Rank", "2", true,
         [](const CAction& a) { EXPECT_EQ(dynamic_cast<const CActionRank&>(a).m_wPlace, 2); }},
        {"Rank", "65536", false, nullptr},
        {"GameEnd", "WIN", true,
         [](const CAction& a) {
             auto& e = dynamic_cast<const CActionGameEnd&>(a);
             EXPECT_EQ(e.m_strResult, "");  // the result is not read back
             EXPECT_TRUE(e.GetHands().empty());
         }},
        {"NewTurn", "anything", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " \"" + c.data + "\"");
        auto action = ReadAction(std::string("name=\"") + c.name +
                                 "\" time=\"5\" seat=\"1\" data=\"" + c.data + "\"");
        // ASSERT ends the whole test at the first wrong row, so later rows go unreported until
        // that one passes.
        ASSERT_EQ(action != nullptr, c.reads);
        if (!action)
            continue;
        EXPECT_EQ(action->GetName(), c.name);
        EXPECT_EQ(action->GetTime(), 5u);
        EXPECT_EQ(action->GetSeat(), 1);
        // Calling an empty std::function throws, so rows without a check must be skipped.
        if (c.check)
            c.check(*action);
    }
}

TEST(ActionTest, TimeIsRequiredAndSeatIsOptional) {
    for (const std::string& name : kAllNames) {
        SCOPED_TRACE(name);
        // The data must be valid for the kind, or a null result would prove nothing about the
        // time.
        const std::string common = "name=\"" + name + "\" data=\"" + ValidData(name) + "\" ";
        // 4294967296 is one above the 32-bit range, and the last entry leaves the attribute out. A
        // leading blank is enough to refuse a time, whereas Pass data finds its number among other
        // text.
        for (const char* badTime : {"time=\"abc\"", "time=\"-5\"", "time=\"4294967296\"",
                                    "time=\"\"", "time=\" 5\"", ""}) {
            EXPECT_EQ(ReadAction(common + badTime), nullptr) << badTime;
        }
        auto max = ReadAction(common + "time=\"4294967295\" seat=\"65535\"");
        ASSERT_NE(max, nullptr);
        EXPECT_EQ(max->GetTime(), 4294967295u);
        EXPECT_EQ(max->GetSeat(), 65535);

        // A seat that cannot be read counts as none and the action survives, unlike a bad time.
        // The first entry has no seat at all, and 65536 is one above the 16-bit range.
        for (const char* badSeat : {"", "seat=\"65536\"", "seat=\"x\"", "seat=\"-1\""}) {
            auto action = ReadAction(common + "time=\"9\" " + badSeat);
            ASSERT_NE(action, nullptr) << badSeat;
            EXPECT_EQ(action->GetSeat(), ActionNoSeat);
            CMarkup back = Written(*action);
            EXPECT_EQ(back.GetAttrib("seat"), "") << "no seat is written for none";
            EXPECT_EQ(back.GetAttrib("time"), "9");
        }
    }
}

TEST(ActionTest, FactoryMatchesNamesExactly) {
    // Empty data is valid for Discard and dispatch, so "discard" and "Dispatch" can only fail on
    // their names.
    for (const char* name : {"discard", "GAMESTART", "Dispatch", "", "Unknown", "GameStart "}) {
        EXPECT_EQ(ReadAction(std::string("name=\"") + name + "\" time=\"1\" data=\"\""), nullptr)
            << name;
    }
    EXPECT_EQ(ReadAction("time=\"1\" data=\"\""), nullptr);  // no name at all
}

TEST(ActionTest, JokersSurviveTheRoundTrip) {
    // Highest first, as the recorder sorts: the four jokers lead the hand.
    CCardList dealt{BigJoker, BigJoker, SmallJoker, SmallJoker};
    // Every fourth table entry up to index 88 adds 23 cards to the four jokers, 27 in all. At two
    // characters a card the text must be 54 long, so a dropped joker would show in the length.
    for (int id = 0; id < 23; ++id)
        dealt.push_back(DeckCardTable[id * 4]);
    CActionDispatch dispatch;
    dispatch.Init(2);
    dispatch.AddCards(dealt);
    CMarkup xml = Written(dispatch);
    EXPECT_EQ(xml.GetAttrib("data").size(), 54u);
    auto back = CActionFactory::CreateAction(xml);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<CActionDispatch&>(*back).GetCards(), dealt);

    // Both slots hold jokers, so neither can pass by reading as the 0 of an empty slot.
    const BYTE givers[2] = {1, 3}, receivers[2] = {2, 0};
    const DWORD cards[2] = {SmallJoker, BigJoker};
    CActionJinGong tribute;
    tribute.Init(givers, receivers, cards);
    CMarkup tributeXml = Written(tribute);
    auto tributeBack = CActionFactory::CreateAction(tributeXml);
    ASSERT_NE(tributeBack, nullptr);
    auto& t = dynamic_cast<CActionJinGong&>(*tributeBack);
    EXPECT_EQ(t.m_dwCard[0], SmallJoker);
    EXPECT_EQ(t.m_dwCard[1], BigJoker);
    EXPECT_EQ(t.m_cbGiver[1], 3);
    EXPECT_EQ(t.m_cbReceiver[0], 2);
}

TEST(ActionTest, GameStartRebuildsHands) {
    CActionGameStart start;
    start.Init(false, 2, 2, 0, 0, GameStartNoPayer);
    const int king = (80 << 16) | 0x2D, three = (2 << 16) | 0x13;
    start.AddHandCards(3, CCardList{three, king});
    start.AddHandCards(3, CCardList{0x05});
    // Removal compares whole values: 0x3D is a king too, yet the heart king stays. The three goes
    // because it carries the same upper half as when it was added.
    start.RemoveHandCards(3, CCardList{three, 0x3D});  // 0x3D is not there: skipped
    EXPECT_EQ(start.GetHands().at(3), (CCardList{king, 0x05}));
    start.RemoveHandCards(1, CCardList{king});  // a seat without a hand gets an empty one
    EXPECT_TRUE(start.GetHands().at(1).empty());
}
