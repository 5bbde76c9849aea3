// The cartConfig.xml we ship, as the build lays it into the resource folder: every animation
// the game starts is at its id, every strip it names was drawn, and every chain ends.

#include <gtest/gtest.h>

#include <set>

#include "CartFixtures.h"
#include "platform/graphics/SkinImage.h"
#include "platform/system/Files.h"
#include "platform/system/Markup.h"
#include "widgets/CartManager.h"

namespace {

// Each test loads the real configuration again with a recording sink, so events and playing state
// do not carry over from one test to the next.
class ShippedCartConfigTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carts.LoadConfig(MORVELT_RESOURCE_DIR, &sink, CRect(0, 0, 1024, 738)));
    }
    // Find may return null, so the id must be known to exist before it is passed here.
    const CCartData& Data(int id) { return *carts.Find(id); }

    RecordingSink sink;
    CCartManager carts;
};

TEST_F(ShippedCartConfigTest, RootIsKind107AndEveryIdSitsAtItsPosition) {
    CMarkup xml;
    ASSERT_TRUE(xml.Load(std::string(MORVELT_RESOURCE_DIR) + "/cartConfig.xml"));
    ASSERT_TRUE(xml.FindElem("KindID"));
    EXPECT_EQ(xml.GetAttribInt("Value"), 107);

    // The seat change has the highest id. With ids counted from 0, the count must be one more than
    // it, which shows up an entry added or dropped.
    ASSERT_EQ(carts.GetCount(), CARTID_CHANGE_SEAT + 1);
    for (int id = 0; id < carts.GetCount(); ++id)
        EXPECT_EQ(Data(id).m_nCartID, id) << "cartID must equal the position";
}

TEST_F(ShippedCartConfigTest, EveryNamedStripExistsAndSplitsIntoItsFrames) {
    std::set<std::string> checked;
    for (int id = 0; id < carts.GetCount(); ++id) {
        const CCartData& d = Data(id);
        if (d.GetSpritePath().empty())
            continue;
        EXPECT_GT(d.m_nTotalFrame, 0) << id;
        // Several ids may name the same strip, so each path is decoded only the first time it is
        // met.
        if (!checked.insert(d.GetSpritePath()).second)
            continue;
        CSkinImage strip;
        ASSERT_TRUE(strip.LoadFromFile(d.GetSpritePath())) << id << ": " << d.GetSpritePath();
        // A remainder would mean that frames cut at equal widths drift across the picture; a strip
        // of 100 pixels, for example, cannot hold 8 frames.
        EXPECT_EQ(strip.GetWidth() % d.m_nTotalFrame, 0) << d.GetSpritePath();
        EXPECT_GT(strip.GetWidth() / d.m_nTotalFrame, 0) << d.GetSpritePath();
    }
    EXPECT_GE(checked.size(), 20u);
}

TEST_F(ShippedCartConfigTest, ChainsEndAndKeyFramesAreReached) {
    for (int id = 0; id < carts.GetCount(); ++id) {
        std::set<int> seen;
        for (int link = id; Data(link).m_nLoopType == CART_LOOP_CHAIN;) {
            // An id met twice on one walk means the chain never ends. The assertion also stops the
            // walk, which would otherwise run forever.
            ASSERT_TRUE(seen.insert(link).second) << "chain from " << id << " loops";
            link = Data(link).m_nNextCartID;
            // Must come before the loop condition runs again, because that reads the entry through
            // Data without a null check.
            ASSERT_NE(carts.Find(link), nullptr) << "chain from " << id << " leads nowhere";
        }
    }
    // The chains the game starts by their heads, and how they end.
    for (int id = CARTID_PLANE_KELDRA; id < CARTID_PLANE_KELDRA + 11; ++id)
        EXPECT_EQ(Data(id).m_nNextCartID, id + 1);
    EXPECT_EQ(Data(51).m_nLoopType, CART_LOOP_END);
    EXPECT_EQ(Data(68).m_nLoopType, CART_LOOP_END);
    // Each head starts three entries in a row: for 90, the move itself, then 91, which chains on,
    // then 92, where the chain stops.
    for (int head : {90, 93, 96, 99}) {
        EXPECT_EQ(Data(head).m_nCartType, CART_TYPE_MOVE);
        EXPECT_EQ(Data(head + 1).m_nLoopType, CART_LOOP_CHAIN);
        EXPECT_NE(Data(head + 2).m_nLoopType, CART_LOOP_CHAIN);
    }
    for (int id = CARTID_BOMB; id < CARTID_BOMB_KING + 4; ++id)
        EXPECT_GE(Data(id).m_nTotalFrame, 10) << id;
    EXPECT_GE(Data(CARTID_BOMB_KELDRA).m_nTotalFrame, 20);
    EXPECT_GE(Data(CARTID_BOMB_KING_KELDRA).m_nTotalFrame, 9);
}

TEST_F(ShippedCartConfigTest, SeatChangeFinishesWithALastFrameEvent) {
    // As the game runs it: 37 ticks from the start frame of a seat, played, then watched.
    CCartData* change = carts.Find(CARTID_CHANGE_SEAT);
    ASSERT_NE(change, nullptr);
    // Start frame 9 * 7 = 63 is counted from 0, so the strip needs at least 64 frames for it to
    // exist.
    EXPECT_GE(change->m_nTotalFrame, 64);
    change->SetTotalTicks(37);
    change->SetStartFrame(9 * 7);
    EXPECT_EQ(change->m_nStartFrame, 63);
    carts.SetPos(CARTID_CHANGE_SEAT, 300, 200);
    carts.Play(CARTID_CHANGE_SEAT);
    // Stops at the first event. The bound of 370 ticks, ten times the play length, turns an
    // animation that never finishes into a failure and not a hang.
    for (int tick = 0; tick < 37 * 10 && sink.events.empty(); ++tick)
        carts.Tick();
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0], std::make_pair(static_cast<int>(CART_EVT_LAST_FRAME),
                                             static_cast<int>(CARTID_CHANGE_SEAT)));
}

TEST_F(ShippedCartConfigTest, OneShotEffectsEndAndBombsShakeOnTheirKeyFrame) {
    // Pass marks, bombs, jokers and straight flushes end with an event the dialog stops them on.
    for (int id : {0, 4, 8, 20, 38, 52, 53, 54, 69}) {
        // Events of the previous id are dropped, so the flags below speak for this id alone.
        sink.events.clear();
        carts.Play(id);
        for (int tick = 0; tick < 400; ++tick)
            carts.Tick();
        carts.Stop(id);
        bool ended = false;
        bool key = false;
        for (const auto& [event, source] : sink.events) {
            ended |= event == CART_EVT_END && source == id;
            key |= event == CART_EVT_KEY && source == id;
        }
        EXPECT_TRUE(ended) << id;
        // Checked both ways: these four must report a key frame, and the other ids in the list
        // must not.
        EXPECT_EQ(key, id == 4 || id == 8 || id == 52 || id == 53) << id;
    }
}

}  // namespace
