// The sprite engine: ticks, delays, loop types, chains, events, movement and drawing.

#include "widgets/CartManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "CartFixtures.h"
#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "support/TempFolder.h"

namespace {

using Events = std::vector<std::pair<int, int>>;

class CartManagerTest : public testing::Test {
protected:
    // Loads the records; the view rectangle is empty, so file points stand as written.
    void Load(const std::vector<CartSpec>& entries) {
        // A failed ASSERT leaves only this helper, not the test that called it. A second Load in
        // one test replaces the records, but the events already in the sink stay.
        ASSERT_TRUE(WriteCartConfig(dir / "cartConfig.xml", entries));
        ASSERT_TRUE(carts.LoadConfig(dir.Path(), &sink, CRect()));
    }
    // n placeholder records, then the given ones from id n on.
    void LoadAt(int n, const std::vector<CartSpec>& entries) {
        // A default CartSpec still writes a CartWidget element and so takes up an id; that is how
        // the given records are pushed up to id n.
        std::vector<CartSpec> all(static_cast<std::size_t>(n), CartSpec{});
        all.insert(all.end(), entries.begin(), entries.end());
        Load(all);
    }
    // Find gives null for an unknown id and the result is dereferenced here, so the id must belong
    // to a loaded record.
    CCartData& Data(int id) { return *carts.Find(id); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            carts.Tick();
    }
    // Source x divided by the frame width of each strip cell drawn now.
    std::vector<int> DrawnCells(int frameWidth) {
        // Drawing goes to a fresh recorder, so the result holds this one paint. It has one entry
        // per recorded operation in drawing order, with -1 for an operation that was not drawn.
        platform::RecordingDC dc(800, 600);
        carts.Draw(&dc);
        std::vector<int> cells;
        for (const auto& op : dc.Ops())
            cells.push_back(op.drawn ? op.src.left / frameWidth : -1);
        return cells;
    }

    // The engine is given a pointer to the sink. As carts is declared last it is destroyed first,
    // while the sink and the folder still exist.
    TempFolder dir;
    RecordingSink sink;
    CCartManager carts;
};

// A file read on first use: the calls that need no records (ticks, paints, stops, source points)
// read nothing; a sprite started first reads it and plays from the points set meanwhile, with
// the view's centre applied to the file's points.
TEST_F(CartManagerTest, AFileReadOnFirstUsePlaysFromThePointsSetBeforeIt) {
    // Neither the configuration nor the strip exists yet, so a call below that tried to read the
    // file would find nothing. The centre of this view is (100, 50).
    carts.LoadConfigOnFirstUse(dir.Path(), &sink, CRect(0, 0, 200, 100));
    carts.SetPos(1, 40, 50);
    carts.SetPos(1, 30, 20);  // the last point set counts
    carts.Stop(1);
    carts.StopAll();
    EXPECT_FALSE(carts.OnTimer(false));
    EXPECT_FALSE(carts.IsPlaying(1));
    platform::RecordingDC idle(200, 100);
    carts.Draw(&idle);
    EXPECT_TRUE(idle.Ops().empty());

    // Written only now: none of the calls above read it.
    ASSERT_TRUE(WriteStrip(dir / "s.png", 2, 4, 4));
    ASSERT_TRUE(
        WriteCartConfig(dir / "cartConfig.xml", {{.cartType = 2, .src = std::make_pair(5, 6)},
                                                 {.cartType = 2,
                                                  .loopType = 1,
                                                  .totalFrame = 2,
                                                  .src = std::make_pair(1, 1),
                                                  .sprite = "s.png"}}));
    // The first start triggers the read. Record 1 has (1, 1) in the file, but the point set
    // earlier wins and is taken as it stands, without the centre added.
    carts.Play(1);
    ASSERT_EQ(carts.GetCount(), 2);
    EXPECT_TRUE(carts.IsPlaying(1));
    EXPECT_EQ(Data(1).m_ptSrc, CPoint(30, 20));
    // Record 0 had no point set, so its file point is used: (5, 6) plus the centre (100, 50) gives
    // (105, 56).
    EXPECT_EQ(Data(0).m_ptSrc, CPoint(105, 56)) << "file points from the view's centre";
    platform::RecordingDC dc(200, 100);
    carts.Draw(&dc);
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.Ops()[0].dst.TopLeft(), CPoint(30, 20));
    // The strip has two frames, so the second tick reaches the end and raises the event once.
    Ticks(2);
    EXPECT_EQ(sink.events, (Events{{CART_EVT_END, 1}}));
}

TEST_F(CartManagerTest, DelayRaisesKeyThenDelayDoneThenSteps) {
    // One tick covers half of this delay, so 60 lasts two ticks. With an interval of 0 the record
    // then steps on each tick.
    Load({{.cartType = 2, .loopType = 3, .totalFrame = 5, .interval = 0, .delay = 60}});
    carts.Play(0);
    // The key event comes on the first tick although the delay is still running. The result is
    // false because no frame changed.
    EXPECT_FALSE(carts.OnTimer(false));
    EXPECT_EQ(sink.events, (Events{{CART_EVT_KEY, 0}}));
    EXPECT_FALSE(carts.OnTimer(false));
    // The tick that ends the delay does not step as well: the frame is still 0 here and moves to 1
    // on the third call.
    EXPECT_EQ(sink.events.back(), std::make_pair(static_cast<int>(CART_EVT_DELAY_DONE), 0));
    EXPECT_EQ(Data(0).m_nFrame, 0);
    EXPECT_TRUE(carts.OnTimer(false));
    EXPECT_EQ(Data(0).m_nFrame, 1);
    EXPECT_EQ(sink.events.size(), 2u);
}

TEST_F(CartManagerTest, EndRepeatsOnEveryStepPastTheEnd) {
    // Five frames played once put the end on the fifth step. The handler does not stop the record,
    // so ticks five, six and seven raise the event again, three times in all.
    Load({{.cartType = 2, .loopType = 1, .loopTimes = 1, .totalFrame = 5}});
    carts.Play(0);
    Ticks(4);
    EXPECT_TRUE(sink.events.empty());
    Ticks(1);
    EXPECT_EQ(sink.events, (Events{{CART_EVT_END, 0}}));
    Ticks(2);
    EXPECT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(Data(0).m_nFrame, 6);  // set back to totalFrame, then stepped
}

TEST_F(CartManagerTest, OnceWithHoldIsHeldBeforeItsLastStep) {
    Load({{.cartType = 0, .totalFrame = 3}});  // loopType defaults to hold
    carts.Play(0);
    Ticks(2);
    EXPECT_EQ(Data(0).m_nFrame, 2);
    EXPECT_EQ(Data(0).m_nState, CART_STATE_PLAYING);
    // The third tick holds the record instead of stepping it, so the frame stays at 2 and the last
    // picture remains valid.
    Ticks(1);
    EXPECT_EQ(Data(0).m_nState, CART_STATE_HELD);
    EXPECT_EQ(Data(0).m_nFrame, 2);
    EXPECT_EQ(sink.events, (Events{{CART_EVT_HOLD, 0}}));
    // With nothing left to step, the result is just the flag passed in: false stays false and true
    // stays true.
    EXPECT_FALSE(carts.OnTimer(false));
    EXPECT_TRUE(carts.OnTimer(true));
}

TEST_F(CartManagerTest, RepeatStartsOverAtTheStartFrame) {
    Load({{.cartType = 2, .loopType = 3, .totalFrame = 4}});
    carts.Find(0)->SetStartFrame(1);
    // Four frames allow start frames 0 to 3, so 4 is refused and the 1 set before it stays in
    // force.
    carts.Find(0)->SetStartFrame(4);  // out of range: ignored
    carts.Play(0);
    EXPECT_EQ(Data(0).m_nFrame, 1);
    Ticks(3);  // frames 2, 3, then 4 reaches the end and starts over
    EXPECT_EQ(Data(0).m_nFrame, 1);
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(CartManagerTest, TwoLoopsOfFourFramesDrawTheStripTwice) {
    ASSERT_TRUE(WriteStrip(dir / "four.png", 4, 10, 10));
    Load({{.cartType = 2,
           .loopType = 2,
           .loopTimes = 2,
           .totalFrame = 4,
           .src = {{5, 6}},
           .sprite = "four.png"}});
    // Four frames times two loops. The frame counter runs on through all eight ticks, and the cell
    // is its remainder by four, so frame 5 shows cell 1.
    EXPECT_EQ(Data(0).m_nTotalTicks, 8);
    carts.Play(0);
    std::vector<int> cells;
    for (int i = 0; i < 8; ++i) {
        // Drawn before the tick, so the first entry is the cell shown right after Play and the
        // eighth tick comes after the last sample.
        const std::vector<int> now = DrawnCells(10);
        ASSERT_EQ(now.size(), 1u);
        cells.push_back(now[0]);
        carts.Tick();
    }
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    platform::RecordingDC dc(100, 100);
    carts.Draw(&dc);
    // The source point (5, 6) is the top left corner and the strip's 10 by 10 frame gives the
    // size. The record is still drawn after its last loop.
    EXPECT_EQ(dc.Ops()[0].dst, CRect(5, 6, 15, 16));
}

TEST_F(CartManagerTest, EndHandlingFollowsTheLoopType) {
    // Three frames, four ticks: the end is reached on the third step, and the fourth shows
    // whether the animation goes on past it.
    const struct {
        // One row gives the loop type, the events expected in order, and the state and frame after
        // four ticks. Types that go on past the end show frame 4. Repeat goes back to 0 on the
        // third step and shows 1 after the fourth, while hold stops at 3 and so raises its event
        // once.
        int loopType;
        std::vector<int> events;
        int state;
        int frame;
    } cases[] = {
        {CART_LOOP_END, {CART_EVT_END, CART_EVT_END}, CART_STATE_PLAYING, 4},
        {CART_LOOP_RUN_ON, {}, CART_STATE_PLAYING, 4},
        {CART_LOOP_REPEAT, {}, CART_STATE_PLAYING, 1},
        {CART_LOOP_HOLD, {CART_EVT_HOLD}, CART_STATE_HELD, 3},
        {CART_LOOP_CHAIN, {CART_EVT_CHAIN, CART_EVT_CHAIN}, CART_STATE_PLAYING, 4},
        {CART_LOOP_END_ALT, {CART_EVT_END_ALT, CART_EVT_END_ALT}, CART_STATE_PLAYING, 4},
        {7, {}, CART_STATE_PLAYING, 4},
        {CART_LOOP_ENDLESS, {CART_EVT_LAST_FRAME}, CART_STATE_PLAYING, 4},
    };
    for (const auto& c : cases) {
        // The sink is shared by all rows, so events of the previous loop type must be dropped
        // before the next one plays.
        sink.events.clear();
        Load({{.cartType = 2, .loopType = c.loopType, .totalFrame = 3}});
        carts.Play(0);
        Ticks(4);
        std::vector<int> events;
        for (const auto& [event, id] : sink.events)
            events.push_back(event);
        EXPECT_EQ(events, c.events) << "loop type " << c.loopType;
        EXPECT_EQ(Data(0).m_nState, c.state) << "loop type " << c.loopType;
        EXPECT_EQ(Data(0).m_nFrame, c.frame) << "loop type " << c.loopType;
    }
}

TEST_F(CartManagerTest, EndlessRaisesLastFrameOnceAfterStep36) {
    Load({{.cartType = 2, .loopType = 8, .loopTimes = 2, .totalFrame = 72}});
    // Replaces the total worked out from the file. The event comes one step before this total, so
    // 37 puts it on step 36; a total of 0 is refused and leaves 37 in place.
    carts.Find(0)->SetTotalTicks(37);
    carts.Find(0)->SetTotalTicks(0);  // ignored
    carts.Play(0);
    Ticks(35);
    EXPECT_TRUE(sink.events.empty());
    Ticks(1);
    EXPECT_EQ(sink.events, (Events{{CART_EVT_LAST_FRAME, 0}}));
    // This goes to tick 86, well past the total and the 72 frames, to show that the event is not
    // raised a second time.
    Ticks(50);
    EXPECT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(Data(0).m_nState, CART_STATE_PLAYING);
}

TEST_F(CartManagerTest, MovingAnimationIsPlacedForTheFrameItLeaves) {
    // The path of (100, 50) over ten frames is (10, 5) a frame.
    Load({{.cartType = 1, .loopType = 4, .totalFrame = 10, .src = {{0, 0}}, .dst = {{100, 50}}}});
    carts.Play(0);
    Ticks(3);
    // The point is worked out before the frame is advanced: after three ticks the frame is 3 but
    // the point belongs to frame 2, hence (20, 10).
    EXPECT_EQ(Data(0).m_ptCur, CPoint(20, 10));
    carts.SetPos(0, 10, 10);  // new source: placed for frame 3 at once
    // The remaining path is now (90, 40) from (10, 10). Three tenths of it are (27, 12), which
    // gives (37, 22) without waiting for a tick.
    EXPECT_EQ(Data(0).m_ptCur, CPoint(37, 22));
    // Started at a point, it moves from there.
    carts.PlayAt(0, 100, 0);
    EXPECT_EQ(Data(0).m_ptCur, CPoint(100, 0));
    Ticks(3);
    // PlayAt starts again from frame 0 with (100, 0) as the source. After three ticks the point is
    // that of frame 2: x has no way to go, and y is two tenths of 50.
    EXPECT_EQ(Data(0).m_ptCur, CPoint(100, 10));
}

TEST_F(CartManagerTest, KeyFramesByIdAndInterval) {
    LoadAt(4, {{.cartType = 2, .loopType = 1, .totalFrame = 14, .interval = 60}});
    carts.Play(4);
    Ticks(17);
    EXPECT_EQ(Data(4).m_nFrame, 8);  // a step every second tick
    EXPECT_TRUE(sink.events.empty());
    // By tick 19 the ninth step has been made, and the key event of id 4 has come once.
    Ticks(2);
    EXPECT_EQ(sink.events, (Events{{CART_EVT_KEY, 4}}));

    // The sink is not cleared before this second Load, so the event of id 4 from the first half
    // heads the expected list below.
    std::vector<CartSpec> entries(54, CartSpec{.cartType = 2, .loopType = 3, .totalFrame = 30});
    Load(entries);
    // The last of the joker bombs (11) has its key frame too; the next id (12) has none.
    carts.Play(52);
    carts.Play(53);
    carts.Play(11);
    carts.Play(12);
    Ticks(20);
    // Within a tick the walk goes from the highest id down, whatever the order of the Play calls.
    // As 52 is listed after 11, its key frame must fall on a later tick than that of 11.
    EXPECT_EQ(
        sink.events,
        (Events{{CART_EVT_KEY, 4}, {CART_EVT_KEY, 53}, {CART_EVT_KEY, 11}, {CART_EVT_KEY, 52}}));
}

TEST_F(CartManagerTest, ChainHandlerStopsAndStartsTheNextInTheSamePass) {
    // 3 chains to the lower id 1: the walk goes on downwards and 1 ticks in the same pass.
    Load({{},
          {.cartType = 2, .loopType = 4, .totalFrame = 5, .src = {{7, 7}}},
          {},
          {.cartType = 2, .loopType = 5, .next = 1, .totalFrame = 1}});
    sink.react = [this](int event, CCartData* data) {
        if (event != CART_EVT_CHAIN)
            return;
        // The next id is read before Stop, so the handler does not depend on what stopping does to
        // the record.
        const int next = data->m_nNextCartID;
        carts.Stop(data->GetID());
        // The next id may name no record, so it is looked up before its source point is used.
        if (const CCartData* follower = carts.Find(next))
            carts.PlayAt(next, follower->m_ptSrc.x, follower->m_ptSrc.y);
    };
    carts.Play(3);
    carts.Tick();
    EXPECT_EQ(sink.events, (Events{{CART_EVT_CHAIN, 3}}));
    EXPECT_EQ(Data(3).m_nState, CART_STATE_STOPPED);
    EXPECT_EQ(Data(1).m_nState, CART_STATE_PLAYING);
    // One tick was enough for both: record 3 reached its end on its first step, and record 1,
    // started by the handler, was still ahead in the walk and made its own first step.
    EXPECT_EQ(Data(1).m_nFrame, 1);
}

TEST_F(CartManagerTest, ARecordStartedAboveTheOneHandledWaitsForTheNextTick) {
    // 1 chains to the higher id 3: the walk has passed 3, so 3 first steps on the next tick.
    Load({{},
          {.cartType = 2, .loopType = 5, .next = 3, .totalFrame = 1},
          {},
          {.cartType = 2, .loopType = 4, .totalFrame = 5}});
    sink.react = [this](int event, CCartData* data) {
        if (event == CART_EVT_CHAIN) {
            carts.Stop(data->GetID());
            carts.Play(data->m_nNextCartID);
        }
    };
    carts.Play(1);
    carts.Tick();
    EXPECT_EQ(Data(1).m_nState, CART_STATE_STOPPED);
    // Started but not yet stepped, because the walk had already gone below 3 when the handler
    // called Play.
    EXPECT_EQ(Data(3).m_nFrame, 0);
    EXPECT_TRUE(carts.IsPlaying());
    carts.Tick();
    EXPECT_EQ(Data(3).m_nFrame, 1);
    carts.Hold(3);
    // A held record does not count as playing, so with 1 stopped and 3 held nothing is left.
    EXPECT_FALSE(carts.IsPlaying());
    carts.Play(3);
    carts.StopAll();
    EXPECT_FALSE(carts.IsPlaying());
    EXPECT_EQ(carts.Tick(), 0);
}

TEST_F(CartManagerTest, StopReleasesStripsAlongAChainAndSurvivesCyclesAndGaps) {
    ASSERT_TRUE(WriteStrip(dir / "s.png", 2, 4, 4));
    // All four records use the same strip file, yet each has its own sprite, which Play loads and
    // which is checked separately below.
    const CartSpec link{.cartType = 2, .loopType = 5, .totalFrame = 2, .sprite = "s.png"};
    std::vector<CartSpec> entries(4, link);
    entries[0].next = 1;
    entries[1].next = 2;
    entries[2].next = 0;    // back to the head: a cycle
    entries[3].next = 400;  // into nothing
    Load(entries);
    for (int id = 0; id < 4; ++id)
        carts.Play(id);
    // Makes sure a strip was really loaded; otherwise the checks for empty sprites after Stop
    // would prove nothing.
    ASSERT_FALSE(carts.FindSprite(2)->IsEmpty());

    // Stop follows the next ids 0, 1, 2 and frees their strips. It has to notice that 2 leads back
    // to 0, or it would never return.
    carts.Stop(0);
    for (int id : {0, 1, 2})
        EXPECT_TRUE(carts.FindSprite(id)->IsEmpty()) << id;
    EXPECT_EQ(Data(1).m_nState, CART_STATE_PLAYING);  // chained states are left alone
    // The next id 400 does not exist, so the walk ends after freeing the strip of 3 itself.
    carts.Stop(3);
    EXPECT_TRUE(carts.FindSprite(3)->IsEmpty());

    // Ids above the last record or below zero are ignored by these calls.
    carts.PlayAt(999, 1, 1);
    carts.Stop(999);
    carts.Hold(999);
    carts.SetPos(-1, 0, 0);
    EXPECT_EQ(carts.Find(999), nullptr);
    // Unlike Stop on the head of the chain, this also changes the state of the chained records.
    carts.StopAll();
    EXPECT_EQ(Data(1).m_nState, CART_STATE_STOPPED);
}

TEST_F(CartManagerTest, LaterIdsAreDrawnOnTopAndADelayedRecordOnlyAfterItsDelay) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        ASSERT_TRUE(WriteStrip(dir / name, 2, 4, 4));
    const CartSpec base{.cartType = 2, .loopType = 3, .totalFrame = 2};
    CartSpec a = base, b = base, c = base;
    a.sprite = "a.png";
    b.sprite = "b.png";
    c.sprite = "c.png";
    b.delay = 60;
    Load({a, b, c});
    // Started in descending order, so a drawing order that followed the Play calls would show up
    // as c before a.
    for (int id : {2, 1, 0})
        carts.Play(id);
    const auto drawn = [this] {
        platform::RecordingDC dc(100, 100);
        carts.Draw(&dc);
        std::vector<std::string> pictures;
        for (const auto& op : dc.Ops())
            pictures.push_back(op.picture.substr(op.picture.size() - 5));
        return pictures;
    };
    EXPECT_EQ(drawn(), (std::vector<std::string>{"a.png", "c.png"}));
    Ticks(2);  // the delay runs out
    EXPECT_EQ(drawn(), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
}

TEST_F(CartManagerTest, HeldRecordsAreNeitherAdvancedNorDrawn) {
    ASSERT_TRUE(WriteStrip(dir / "s.png", 3, 4, 4));
    Load({{.cartType = 2, .loopType = 3, .totalFrame = 3, .sprite = "s.png"}});
    carts.Play(0);
    // Held before the first tick, so the frame is still 0; after the second Play a single timer
    // call brings it to cell 1.
    carts.Hold(0);
    EXPECT_FALSE(carts.OnTimer(false));
    EXPECT_TRUE(DrawnCells(4).empty());
    carts.Play(0);
    EXPECT_TRUE(carts.OnTimer(false));
    EXPECT_EQ(DrawnCells(4), std::vector<int>{1});
}

TEST_F(CartManagerTest, DegenerateRecordsDrawNothingAndNegativeTimesFreeze) {
    ASSERT_TRUE(WriteStrip(dir / "s.png", 2, 4, 4));
    // In order of id: no frames, no frames with a movement, a negative interval, a negative delay
    // and a negative frame count. Playing and ticking them must leave the engine in order.
    Load({{.cartType = 2, .loopType = 3, .loopTimes = 2, .totalFrame = 0, .sprite = "s.png"},
          {.cartType = 1,
           .loopType = 2,
           .totalFrame = 0,
           .src = {{3, 4}},
           .dst = {{90, 90}},
           .sprite = "s.png"},
          {.cartType = 2, .loopType = 3, .totalFrame = 2, .interval = -30},
          {.cartType = 2, .loopType = 3, .totalFrame = 2, .delay = -60},
          {.cartType = 2, .loopType = 3, .totalFrame = -2, .sprite = "s.png"}});
    for (int id = 0; id < 5; ++id)
        carts.Play(id);
    EXPECT_TRUE(carts.FindSprite(0)->IsEmpty());  // no frames: nothing loaded
    Ticks(5);
    EXPECT_TRUE(DrawnCells(4).empty());
    EXPECT_EQ(Data(1).m_ptCur, CPoint(3, 4));  // no ticks to move over: stays at the source
    EXPECT_EQ(Data(2).m_nFrame, 0);
    // A negative delay does not count as run out: the record waits for good, so it never reaches
    // its first step.
    EXPECT_EQ(Data(3).m_nFrame, 0);
    EXPECT_FALSE(Data(3).m_bDelayDone);
}

TEST_F(CartManagerTest, ElapsedOfARestingRecordSaturates) {
    Load({{.cartType = 3, .userType = 1, .totalFrame = 2}});
    carts.Play(0);
    // Placed 10 below the limit so that plain addition would overflow a signed int, which is
    // undefined in C++. The counter must stop at INT_MAX.
    Data(0).m_nElapsed = INT_MAX - 10;
    Ticks(3);
    EXPECT_EQ(Data(0).m_nElapsed, INT_MAX);
    EXPECT_TRUE(carts.OnTimer(false));  // a still record is counted every tick
}

TEST_F(CartManagerTest, OnTimerIsFalseWhenIdle) {
    Load({{.cartType = 2, .totalFrame = 2}});
    EXPECT_FALSE(carts.OnTimer(false));
    // A record is loaded but not started, so the true passed in is what comes back.
    EXPECT_TRUE(carts.OnTimer(true));
    CCartManager empty;
    EXPECT_FALSE(empty.OnTimer(false));
    // Nothing was ever loaded here: starting an unknown id does nothing, and painting with no
    // records must not touch the null device context.
    empty.Play(0);
    empty.Draw(nullptr);
}

}  // namespace
