// The dispatcher: the gate before the first scene, every sub-command's size rule at its bound,
// one byte under and one over, with the result and the log line, and the handlers it owns.

#include <gtest/gtest.h>

#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"

namespace {

// One row of the size table: the record sent, the verdict expected from the dispatcher, and the
// exact log line. A refusal may come without a line, and an accepted record may still log one, so
// result and log are stated separately.
struct SizeCase {
    WORD sub;
    std::size_t size;
    bool result;
    const char* log;  // "function\tmessage", or "" for no line
};

// A record of the given size whose count byte (where the record has one) matches its size.
std::vector<BYTE> RecordOfSize(WORD sub, std::size_t size) {
    // The fields set below keep the other checks quiet, so that a refusal comes from the size. A
    // count that disagreed with the length would be refused for that reason and give a different
    // log line.
    RecordBuilder r(size);
    // Leaving early also protects the text case below, where size - 1 on an unsigned zero would
    // wrap to a huge length.
    if (size == 0)
        return r;
    // The division rounds down: 116 bytes give (116 - 8) / 4 = 27 cards, 117 also give 27, and 8
    // give 0. So the 117-byte record carries a valid count and fails on its length. Below 8 bytes
    // no count is written.
    if (sub == SUB_S_OUT_CARD && size >= 8)
        r.Byte(0, static_cast<BYTE>((size - 8) / 4));
    // Cards start at byte 4 here, so 116 bytes give 28 cards, the most this record may announce.
    // The cap keeps longer records at that limit.
    if (sub == SUB_S_PARTNER_CARD && size >= 4)
        r.Byte(0, static_cast<BYTE>(std::min<std::size_t>((size - 4) / 4, 28)));
    // The count of this record sits in byte 2 and the cards start at byte 4, so 112 bytes give 27
    // cards.
    if (sub == SUB_S_SELECT_CARD && size >= 4)
        r.Byte(2, static_cast<BYTE>((size - 4) / 4));
    // The seat map must name real chairs. Its four words fill bytes 2 to 9 and so fit even the
    // 10-byte record that is to be refused.
    if (sub == SUB_S_CHANGE_SEAT)
        r.Words(2, {0, 1, 2, 3});
    if (sub == SUB_S_ARRANGE_CARD)
        r.Byte(0, 1);  // a move names at least one card
    // One letter fewer than the size leaves the last byte for the closing zero: 512 bytes hold 511
    // letters.
    if (sub == SUB_S_MESSAGE)
        r.Text(0, std::string(size - 1, 'a'));
    // A tribute paid by nobody: a record the handler takes.
    if (sub == SUB_S_PAY_TRIBUTE && size >= 4)
        r.Dword(0, 1);
    return r;
}

// The rows run in this order through one dialog, so a handled record must leave it able to take
// the next. Some records allow a range instead of one size: SUB_S_GAME_END is taken at 1202 and at
// 1208 bytes, but not at 1201 or 1209. The log texts are compared letter by letter, including
// spacing, so changing a message in the dispatcher means changing its row.
const SizeCase kSizeCases[] = {
    {SUB_S_GAME_START, 652, true, ""},
    {SUB_S_GAME_START, 651, false, ""},
    {SUB_S_GAME_START, 653, false, ""},
    {SUB_S_OUT_CARD, 116, true, ""},
    {SUB_S_OUT_CARD, 12, true, ""},
    {SUB_S_OUT_CARD, 8, false, "CGameClientDlg::OnSubOutCard\tcbCardCount == 0"},
    {SUB_S_OUT_CARD, 117, false, "CGameClientDlg::OnSubOutCard\twDataSize > sizeof(CMD_S_OutCard)"},
    {SUB_S_OUT_CARD, 7, false, "CGameClientDlg::OnSubOutCard\twDataSize < 8"},
    {SUB_S_PASS_CARD, 12, true, ""},
    {SUB_S_PASS_CARD, 11, false,
     "CGameClientDlg::OnSubPassCard\twDataSize!=sizeof(CMD_S_PassCard)"},
    {SUB_S_PASS_CARD, 13, false,
     "CGameClientDlg::OnSubPassCard\twDataSize!=sizeof(CMD_S_PassCard)"},
    {SUB_S_PAY_TRIBUTE, 36, true, ""},
    {SUB_S_PAY_TRIBUTE, 35, false,
     "CGameClientDlg::OnSubPayTribute\twDataSize!=sizeof(CMD_S_Gong)"},
    {SUB_S_PAY_TRIBUTE, 37, false,
     "CGameClientDlg::OnSubPayTribute\twDataSize!=sizeof(CMD_S_Gong)"},
    {SUB_S_GAME_END, 1208, true, ""},
    {SUB_S_GAME_END, 1202, true, ""},
    {SUB_S_GAME_END, 1209, false, "CGameClientDlg::OnSubGameEnd\twDataSize>sizeof(CMD_S_GameEnd)"},
    {SUB_S_GAME_END, 1201, false, "CGameClientDlg::OnSubGameEnd\twDataSize < 1202"},
    {SUB_S_PARTNER_CARD, 116, true, ""},
    {SUB_S_PARTNER_CARD, 4, true, ""},
    {SUB_S_PARTNER_CARD, 117, false,
     "CGameClientDlg::OnGameMessage\twDataSize > sizeof(CMD_S_CARD)"},
    {SUB_S_PARTNER_CARD, 3, false, "CGameClientDlg::OnGameMessage\twDataSize < 4"},
    {SUB_S_RANK, 8, true, ""},
    {SUB_S_RANK, 7, false, "CGameClientDlg::OnSubRank\twDataSize != sizeof(CMD_S_Rank)"},
    {SUB_S_RANK, 9, false, "CGameClientDlg::OnSubRank\twDataSize != sizeof(CMD_S_Rank)"},
    {SUB_S_TRUST, 12, true, ""},
    {SUB_S_TRUST, 11, false, "CGameClientDlg::OnSubTrust\twDataSize != sizeof(CMD_S_Strustee)"},
    {SUB_S_TRUST, 13, false, "CGameClientDlg::OnSubTrust\twDataSize != sizeof(CMD_S_Strustee)"},
    {SUB_S_MESSAGE, 512, true, ""},
    {SUB_S_MESSAGE, 513, false, "CGameClientDlg::OnGameMessage\twDataSize > sizeof(CMD_S_Message)"},
    {SUB_S_SELECT_CARD, 112, true, ""},
    {SUB_S_SELECT_CARD, 3, false, "CGameClientDlg::OnSubSelectCard\twDataSize < 4"},
    {SUB_S_SORT_CARD, 2, true, ""},
    {SUB_S_SORT_CARD, 1, false, "CGameClientDlg::OnSubSortCard\twDataSize < 2"},
    {SUB_S_PAUSE_GAME, 8, true, ""},
    {SUB_S_PAUSE_GAME, 2, true, ""},
    {SUB_S_PAUSE_GAME, 9, false, ""},
    {SUB_S_PAUSE_GAME, 1, false, "CGameClientDlg::OnSubPauseGame\twDataSize < 2"},
    {SUB_S_RESUME_GAME, 16, true, ""},
    {SUB_S_RESUME_GAME, 17, false, ""},
    {SUB_S_RESUME_GAME, 15, false,
     "CGameClientDlg::OnSubResumeGame\twDataSize < sizeof(CMD_S_ResumeGame)"},
    {SUB_S_RESET_GAME, 8, true, ""},
    {SUB_S_RESET_GAME, 0, true, ""},
    {SUB_S_RESET_GAME, 9, false, "CGameClientDlg::OnSubResetGame\twDataSize>sizeof(CMD_S_GameEnd)"},
    {SUB_S_ALL_CARD, 652, true, ""},
    {SUB_S_ALL_CARD, 651, false, "CGameClientDlg::OnSubAllCard\twDataSize < 652"},
    {SUB_S_ARRANGE_CARD, 120, true, ""},
    {SUB_S_ARRANGE_CARD, 119, false, ""},
    {SUB_S_ARRANGE_CARD, 121, false, ""},
    // The TV information is taken whatever its size.
    {SUB_S_TV_INFO, 192, true, ""},
    {SUB_S_TV_INFO, 191, true, "CGameClientDlg::OnSubTVInfo\twDataSize < 192"},
    {SUB_S_CHANGE_SEAT, 12, true, ""},
    {SUB_S_CHANGE_SEAT, 11, true, ""},
    {SUB_S_CHANGE_SEAT, 10, false, "CGameClientDlg::OnSubChangeSeat\twDataSize < 11"},
    {SUB_S_LIGHT_CARD, 2, true, ""},
    {SUB_S_LIGHT_CARD, 1, false, "CGameClientDlg::OnSubLightCard\twDataSize < 2"},
    {SUB_S_UP_TIMES, 12, true, ""},
    {SUB_S_UP_TIMES, 10, false, "CGameClientDlg::OnSubUpTimes\twDataSize < 11"},
    {SUB_S_BEGIN_OUT, 2, true, ""},
    {SUB_S_BEGIN_OUT, 1, false, "CGameClientDlg::OnGameMessage\twDataSize < 2"},
    {SUB_S_TREASURE_END, 500, true, ""},
    {SUB_S_TREASURE_END, 501, false,
     "CGameClientDlg::OnSubTreasureEnd\twDataSize>sizeof(CMD_S_TreasureEnd)"},
    {SUB_S_TREASURE_END, 499, false,
     "CGameClientDlg::OnSubTreasureEnd\twDataSize<sizeof(CMD_S_TreasureEnd)"},
    {105, 4, false, "CGameClientDlg::OnGameMessage\t未知的消息类型:105"},
    {131, 4, false, "CGameClientDlg::OnGameMessage\t未知的消息类型:131"},
    {129, 0, false, "CGameClientDlg::OnGameMessage\t未知的消息类型:129"},
};

TEST(GameClientDlgProtocolTest, EverySubCommandAtItsBoundOneUnderAndOneOver) {
    DialogHarness t;
    // While the gate is closed, wrong sizes would be answered with true and no log line, and the
    // refusal rows would fail.
    t.OpenGate();
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(testing::Message() << "sub " << c.sub << " size " << c.size);
        t.ClearLog();
        EXPECT_EQ(t.Message(c.sub, RecordOfSize(c.sub, c.size)), c.result);
        // An empty text in the row means no line at all. It must become an empty list, not a list
        // with one empty line.
        const std::vector<std::string> expected =
            *c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{};
        EXPECT_EQ(t.LogLines(), expected);
    }
}

TEST(GameClientDlgProtocolTest, MatchTablesSendTheHandEndToTheMatchEndRule) {
    // The last argument is the table mode, and the check runs without a dialog. Mode 2 holds
    // SUB_S_GAME_END to exactly 504 bytes, so 503 and 505 are refused with different reasons. In
    // mode 0 the same sub-command has a minimum of 1202.
    EXPECT_TRUE(CheckMessageSize(SUB_S_GAME_END, std::vector<BYTE>(504), 2).Accepted());
    const MessageSizeCheck over = CheckMessageSize(SUB_S_GAME_END, std::vector<BYTE>(505), 2);
    EXPECT_FALSE(over.Accepted());
    // The function name is compared as text. A plain equality on C strings would compare
    // addresses.
    EXPECT_STREQ(over.function, "CGameClientDlg::OnSubMatchEnd");
    const MessageSizeCheck under = CheckMessageSize(SUB_S_GAME_END, std::vector<BYTE>(503), 2);
    EXPECT_FALSE(under.Accepted());
    EXPECT_EQ(under.test, "wDataSize<sizeof(CMD_S_MatchEnd)");
    // The 504 bytes of a match end are far too short for the ordinary end.
    EXPECT_FALSE(CheckMessageSize(SUB_S_GAME_END, std::vector<BYTE>(504), 0).Accepted());
}

TEST(GameClientDlgProtocolTest, CountsThatOverrunTheRecordAreRefused) {
    struct Case {
        WORD sub;
        std::vector<BYTE> bytes;
        const char* test;
    };
    // The count limit is tested before the length. A play of 28 cards would need 8 + 4 * 28 = 120
    // bytes and gets 116, yet the reported reason is the limit of 27. For the selected cards, 28
    // fit exactly into 4 + 4 * 28 = 116 bytes, so the limit alone refuses them. Below the limit
    // the length decides: 2 partner cards need 12 bytes, not 8.
    const Case cases[] = {
        {SUB_S_OUT_CARD, RecordBuilder(12).Byte(0, 2), "wDataSize != 8 + 4 * cbCardCount"},
        {SUB_S_OUT_CARD, RecordBuilder(116).Byte(0, 28), "cbCardCount > 27"},
        {SUB_S_PARTNER_CARD, RecordBuilder(8).Byte(0, 2), "wDataSize < 4 + 4 * cbCardCount"},
        {SUB_S_PARTNER_CARD, RecordBuilder(116).Byte(0, 29), "cbCardCount > 28"},
        {SUB_S_SELECT_CARD, RecordBuilder(8).Byte(2, 2), "wDataSize < 4 + 4 * cbCardCount"},
        {SUB_S_SELECT_CARD, RecordBuilder(116).Byte(2, 28), "cbCardCount > 27"},
    };
    for (const Case& c : cases) {
        const MessageSizeCheck check = CheckMessageSize(c.sub, c.bytes, 0);
        EXPECT_FALSE(check.Accepted()) << c.test;
        EXPECT_EQ(check.test, c.test);
    }
}

TEST(GameClientDlgProtocolTest, BeforeTheFirstSceneOnlyTheSystemTextIsRead) {
    DialogHarness t;
    EXPECT_TRUE(t.Message(SUB_S_OUT_CARD, RecordBuilder(3)));  // refused once the gate is open
    // Even an unknown sub-command is answered with true and leaves no log line while the gate is
    // closed.
    EXPECT_TRUE(t.Message(105, RecordBuilder(0)));
    EXPECT_TRUE(t.Message(SUB_S_MESSAGE, records::Message("欢迎")));
    EXPECT_TRUE(t.LogLines().empty());
    ASSERT_EQ(t.frame.Chat().size(), 1u);
    EXPECT_EQ(t.frame.Chat()[0].text, "欢迎");
    EXPECT_EQ(t.frame.Chat()[0].kind, platform::ChatLine::Kind::System);

    // A scene refused for its size opens the gate all the same.
    EXPECT_FALSE(t.frame.DeliverScene(GS_FREE, std::vector<BYTE>(391, 0)));
    EXPECT_EQ(t.LogLines(),
              (std::vector<std::string>{
                  "CGameClientDlg::OnGameSceneMessage\twDataSize!=sizeof(CMD_S_StatusFree)"}));
    // The same three bytes that were passed over at the start of the test are now held to the size
    // rule, which proves that the gate is open.
    EXPECT_FALSE(t.Message(SUB_S_OUT_CARD, RecordBuilder(3)));
}

TEST(GameClientDlgProtocolTest, SceneSizesAndAnUnknownStatus) {
    struct Case {
        BYTE status;
        std::size_t size;
        const char* record;
    };
    // The last two states share one record, so their sizes and log texts agree.
    const Case cases[] = {{GS_FREE, 392, "CMD_S_StatusFree"},
                          {GS_JINGONG, 1240, "CMD_S_StatusJinGong"},
                          {GS_HUANGONG, 1248, "CMD_S_StatusHuanGong"},
                          {GS_PLAY, 1528, "CMD_S_StatusPlay"},
                          {GS_PELMO_DEAL, 1528, "CMD_S_StatusPlay"}};
    DialogHarness t;
    for (const Case& c : cases) {
        // The three sizes go through the same dialog one after the other, so a refused scene must
        // not prevent the next one from being taken.
        for (const std::size_t size : {c.size - 1, c.size, c.size + 1}) {
            SCOPED_TRACE(testing::Message() << int(c.status) << " size " << size);
            t.ClearLog();
            const bool exact = size == c.size;
            // A record of zeros is enough, because with the right size the scene is taken as it
            // stands.
            EXPECT_EQ(t.frame.DeliverScene(c.status, std::vector<BYTE>(size, 0)), exact);
            const std::vector<std::string> expected =
                exact ? std::vector<std::string>{}
                      : std::vector<std::string>{std::string("CGameClientDlg::OnGameSceneMessage\t"
                                                             "wDataSize!=sizeof(") +
                                                 c.record + ")"};
            EXPECT_EQ(t.LogLines(), expected);
        }
    }
    t.ClearLog();
    // 392 bytes are right for the free scene, so the refusal can come only from the unknown
    // status.
    EXPECT_FALSE(t.frame.DeliverScene(100, std::vector<BYTE>(392, 0)));
    EXPECT_EQ(t.LogLines(),
              (std::vector<std::string>{"CGameClientDlg::OnGameSceneMessage\t错误的游戏状态:100"}));
}

TEST(GameClientDlgProtocolTest, ASceneForAPlayerAnnouncesTheLookOnPermission) {
    DialogHarness t;
    // The two scenes differ only in the last argument, and exactly one lookon call may be recorded
    // for both. A call for each scene would fail the comparison below.
    t.frame.DeliverScene(GS_FREE, std::vector<BYTE>(392, 0), false);
    t.frame.DeliverScene(GS_FREE, std::vector<BYTE>(392, 0), true);
    // The options file allows watchers.
    EXPECT_EQ(t.frame.LookonCalls(), (std::vector<platform::FakeGameFrame::LookonCall>{{0, true}}));
}

TEST(GameClientDlgProtocolTest, SystemTextIsReadUpToItsZeroOrItsSize) {
    DialogHarness t;
    t.OpenGate();
    // The text is shorter than its 8 bytes, so reading must stop at the zero and must not take the
    // padding into the chat line.
    EXPECT_TRUE(t.Message(SUB_S_MESSAGE, RecordBuilder(8).Text(0, "ab")));
    // A builder of size 0 grows to just the text, with no closing zero. Here the record size is
    // the only bound, and reading beyond it would leave the buffer.
    EXPECT_TRUE(t.Message(SUB_S_MESSAGE, RecordBuilder(0).Text(0, "无零")));
    ASSERT_EQ(t.frame.Chat().size(), 2u);
    EXPECT_EQ(t.frame.Chat()[0].text, "ab");
    EXPECT_EQ(t.frame.Chat()[1].text, "无零");
}

TEST(GameClientDlgProtocolTest, PartnerCardsShowFaceUpInTheTopSeatSortedByLogicValue) {
    DialogHarness t;
    t.OpenGate();
    // 28 cards: the most a record holds; the engine orders them highest first.
    std::vector<DWORD> cards;
    // Cards built from consecutive ids are not expected to arrive in the order of their logic
    // value, so the descending order checked below has to come from the dialog.
    for (int id = 0; id < 28; ++id)
        cards.push_back(static_cast<DWORD>(MakeTaggedCard(id)));
    ASSERT_TRUE(t.Message(SUB_S_PARTNER_CARD, records::PartnerCards(cards)));
    const CCardList& partner = t.dialog->GetPartnerCardList();
    ASSERT_EQ(partner.size(), 28);
    // Neighbouring cards are compared, which is enough to prove the order of the whole list. Equal
    // values are allowed, since different cards can share a logic value.
    for (int i = 1; i < partner.size(); ++i)
        EXPECT_GE(t.dialog->GetGameLogic().GetCardLogicValue(partner[i - 1]),
                  t.dialog->GetGameLogic().GetCardLogicValue(partner[i]));
    // The partner's cards go to view seat 0, and both the count and the open faces must reach the
    // control there, not just the dialog's own list.
    const CMorveltCardControl& top = t.dialog->GetView().m_UserCardControl[0];
    EXPECT_EQ(top.GetCardCount(), 28);
    EXPECT_TRUE(top.IsShowFaces());
}

TEST(GameClientDlgProtocolTest, AWatcherSeesPartnerCardsOnlyWithPermission) {
    for (const bool allowed : {false, true}) {
        DialogHarness t(1, true);
        // The permission is set before the first scene arrives, so it is in place by the time the
        // cards come.
        t.frame.SetAllowLookonFlag(allowed);
        t.OpenGate();
        const std::vector<DWORD> cards = {static_cast<DWORD>(MakeTaggedCard(3))};
        // The record is answered with true in both cases. Without permission the cards are
        // withheld, which is not treated as a bad message.
        EXPECT_TRUE(t.Message(SUB_S_PARTNER_CARD, records::PartnerCards(cards)));
        EXPECT_EQ(t.dialog->GetPartnerCardList().size(), allowed ? 1 : 0);
    }
}

TEST(GameClientDlgProtocolTest, BeginOutOpensThePlay) {
    DialogHarness t;
    t.OpenGate();
    CGameClientDlg& d = *t.dialog;
    GameClientDlgTestAccess::SetMeChair(d, 1);
    GameClientDlgTestAccess::SetCurrentUser(d, 1);
    // The clock is stored in milliseconds but started in seconds: 20000 becomes the 20 in the
    // timer event expected below.
    GameClientDlgTestAccess::SetTimerElapse(d, GT_FIRST_OUT_CARD, 20000);
    CGameClientView& view = d.GetView();
    // A shown card left over from before the play, to prove that the opening of the play clears
    // it.
    view.m_dwShowCard[1][3] = 0x25;

    // The local chair leads: play and hint shown, pass shown but disabled.
    ASSERT_TRUE(t.Message(SUB_S_BEGIN_OUT, records::Word(1)));
    EXPECT_TRUE(view.m_btOutCard.IsVisible());
    EXPECT_TRUE(view.m_btPass.IsVisible());
    EXPECT_FALSE(view.m_btPass.IsEnabled());
    EXPECT_TRUE(view.m_btAutoOut.IsVisible());
    EXPECT_TRUE(view.m_btAutoOut.IsEnabled());
    EXPECT_EQ(view.m_dwShowCard[1][3], 0xFFFFFFFFu);
    EXPECT_EQ(d.GetGameStatus(), GS_PLAY);
    const WORD frameChair = d.SwitchFrameChair(1);
    using Kind = platform::FakeGameFrame::TimerEvent::Kind;
    // The comparison covers the whole list, so a second clock, or a clock on another chair, would
    // fail it. The frame counts chairs in its own order, hence the switched chair.
    EXPECT_EQ(t.frame.TimerEvents(), (std::vector<platform::FakeGameFrame::TimerEvent>{
                                         {Kind::Set, frameChair, GT_FIRST_OUT_CARD, 20}}));
    // The mark is indexed by frame chair, not by game chair.
    EXPECT_EQ(GameClientDlgTestAccess::SeatHasPlayed(d)[frameChair], 1);

    // A current user that is no chair starts no clock.
    t.frame.ClearRecords();
    // The current user is used as a chair for the clock, so a value that is no chair must stop
    // there. The message itself is still accepted and the play opens without a clock.
    GameClientDlgTestAccess::SetCurrentUser(d, INVALID_CHAIR);
    ASSERT_TRUE(t.Message(SUB_S_BEGIN_OUT, records::Word(7)));
    EXPECT_TRUE(t.frame.TimerEvents().empty());
}

// These layouts are the agreement with the server. The expected bytes are written out by hand,
// because an encoder tested only against its own decoder could be wrong in both directions.
TEST(GameClientDlgProtocolTest, ClientCommandBytes) {
    CMD_C_OutCard out;
    out.dwCardData = {0x00010021, 0x00020031};
    // The play has a fixed size whatever the number of cards: 4 bytes of head and 27 slots of 4
    // bytes make 112. The unused slots must be zero, which this vector provides.
    std::vector<BYTE> expected(112, 0);
    expected[0] = 2;
    // Cards are stored low byte first from offset 4. 0x00010021 becomes 21 00 01 00, so its two
    // non-zero bytes land at 4 and 6, and those of the second card at 8 and 10.
    expected[4] = 0x21, expected[6] = 0x01;
    expected[8] = 0x31, expected[10] = 0x02;
    EXPECT_EQ(out.Encode(), expected);

    // Each of the three values takes 4 bytes, low byte first. The card 0x00050021 therefore ends
    // the record as 21 00 05 00.
    EXPECT_EQ((CMD_C_PayTribute{2, 3, 0x00050021}.Encode()),
              (std::vector<BYTE>{2, 0, 0, 0, 3, 0, 0, 0, 0x21, 0, 5, 0}));
    EXPECT_EQ((CMD_C_Trust{1, 1}.Encode()), (std::vector<BYTE>{1, 0, 0, 0, 1, 0, 0, 0}));

    CMD_C_ArrangeCard arrange;
    arrange.cbCardCount = 1;
    arrange.dwCardData[0] = 0x21;
    arrange.cbTargetIndex = 4;
    arrange.cbRaise = 1;
    // The two bytes of the chair differ on purpose. A chair below 256 would leave the upper byte
    // zero and prove less about the byte order.
    arrange.wChairID = 0x0203;
    const std::vector<BYTE> bytes = arrange.Encode();
    // 4 bytes of head, 28 card slots of 4 bytes and 4 closing bytes make 120. The target index
    // therefore sits at 4 + 112 = 116, whatever the number of cards announced.
    ASSERT_EQ(bytes.size(), 120u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[4], 0x21);
    EXPECT_EQ(bytes[116], 4);
    EXPECT_EQ(bytes[117], 1);
    EXPECT_EQ(bytes[118], 0x03);
    EXPECT_EQ(bytes[119], 0x02);
    // Reading the record back must join the two bytes in the same order in which they were
    // written.
    EXPECT_EQ(CMD_C_ArrangeCard::Decode(bytes)->wChairID, 0x0203);
}

TEST(GameClientDlgProtocolTest, ServerRecordsReadFieldByField) {
    // The record is cut to 11 bytes, the shortest accepted length. The user takes bytes 0 and 1,
    // the map bytes 2 to 9, and the announce flag byte 10, so at 10 bytes the flag would be gone
    // and decoding must fail.
    const std::optional<CMD_S_ChangeSeat> seat =
        CMD_S_ChangeSeat::Decode(records::ChangeSeat(2, {3, 2, 1, 0}, 1).Resize(11));
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->wCurrentUser, 2);
    // The reversed map differs from the identity, so a map filled from the chair numbers instead
    // of the record would show.
    EXPECT_EQ(seat->wSeatMap, (std::array<WORD, 4>{3, 2, 1, 0}));
    EXPECT_EQ(seat->bAnnounce, 1);
    EXPECT_FALSE(CMD_S_ChangeSeat::Decode(RecordBuilder(10)));

    // The three values all differ, so two fields read in the wrong order could not go unnoticed.
    const std::optional<CMD_S_ResumeGame> resume =
        CMD_S_ResumeGame::Decode(records::ResumeGame(3, 5000, 2));
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->dwGameTimerID, 3u);
    EXPECT_EQ(resume->dwTimeLeft, 5000u);
    EXPECT_EQ(resume->dwChairID, 2u);

    const std::optional<CMD_S_UpTimes> times = CMD_S_UpTimes::Decode(records::UpTimes(9, 4, 2));
    ASSERT_TRUE(times);
    EXPECT_EQ(times->dwUpValue, 9u);
    EXPECT_EQ(times->wTimes, 4);
    EXPECT_EQ(times->cbTimes, 2);

    // The second card uses its upper half as well. The full 32 bits must survive reading, not just
    // the low byte.
    const std::vector<DWORD> cards = {0x21, 0x00010031};
    EXPECT_EQ(CMD_S_CARD::Decode(records::PartnerCards(cards))->dwCardData, cards);
    // Writing the cards must give the very bytes that reading accepts, so both directions share
    // one layout.
    EXPECT_EQ(CMD_S_CARD{cards}.Encode(), records::PartnerCards(cards).Bytes());
}

}  // namespace
