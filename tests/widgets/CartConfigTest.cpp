// Reading cartConfig.xml: order of the elements, defaults, the root's kind, points relative to
// the view's centre; and the pointer list that keeps the records in id order.

#include <gtest/gtest.h>

#include <fstream>

#include "CartFixtures.h"
#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "support/TempFolder.h"
#include "widgets/CartManager.h"
#include "widgets/QVPtrList.h"

namespace {

// Each test writes its own cartConfig.xml to a temporary folder and loads it into one manager, so
// a test can also load several times and see what the earlier records leave behind.
class CartConfigTest : public testing::Test {
protected:
    // The default view has odd sizes on purpose for the centre: 801 x 601 halves to (400, 300).
    bool LoadText(const std::string& text, const CRect& view = CRect(0, 0, 801, 601)) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before LoadConfig opens the file.
        std::ofstream(dir / "cartConfig.xml") << text;
        return carts.LoadConfig(dir.Path() + "/", &sink, view);
    }
    TempFolder dir;
    RecordingSink sink;
    CCartManager carts;
};

TEST_F(CartConfigTest, ReadsFieldsWithPointsFromTheViewCentre) {
    const CartSpec entry{.cartType = 1,
                         .userType = 2,
                         .loopType = 5,
                         .loopTimes = 3,
                         .cartID = 0,
                         .next = 7,
                         .totalFrame = 4,
                         .src = {{10, -20}},
                         .dst = {{-1, 1}},
                         .interval = 90,
                         .sprite = "cart\\Pass.png",
                         .delay = 60};
    // The same element twice gives two records with equal fields, so only their place in the file
    // can tell them apart.
    ASSERT_TRUE(LoadText("<KindID Value=\"107\">" + entry.Xml() + entry.Xml() + "</KindID>"));
    ASSERT_EQ(carts.GetCount(), 2);
    const CCartData& d = *carts.Find(1);
    // The element says cartID 0, yet the second record is found under 1 and reports 1.
    EXPECT_EQ(d.GetID(), 1);
    EXPECT_EQ(d.m_nCartType, 1);
    EXPECT_EQ(d.m_nUserType, 2);
    EXPECT_EQ(d.m_nLoopType, 5);
    EXPECT_EQ(d.m_nLoopTimes, 3);
    EXPECT_EQ(d.m_nNextCartID, 7);
    EXPECT_EQ(d.m_nTotalFrame, 4);
    // Total ticks are frames times loops: 4 * 3 = 12.
    EXPECT_EQ(d.m_nTotalTicks, 12);
    EXPECT_EQ(d.m_ptSrc, CPoint(410, 280));  // odd sizes halve toward zero: (400, 300)
    EXPECT_EQ(d.m_ptCur, d.m_ptSrc);
    // The offset (-1, 1) from the centre (400, 300) gives (399, 301).
    EXPECT_EQ(d.m_ptDst, CPoint(399, 301));
    EXPECT_EQ(d.m_nIntervalTime, 90);
    EXPECT_EQ(d.m_nDelayTime, 60);
    // The backslash of the file is turned into a slash and the folder is put in front.
    EXPECT_EQ(d.GetSpritePath(), dir.Path() + "/cart/Pass.png");
    EXPECT_EQ(d.m_pSink, &sink);
    EXPECT_EQ(d.m_nState, CART_STATE_STOPPED);
    // The record has a sprite entry although no picture file was written for it.
    ASSERT_NE(carts.FindSprite(1), nullptr);
    EXPECT_EQ(carts.FindSprite(2), nullptr);
}

TEST_F(CartConfigTest, ElementsOutOfOrderAndMissingOnesKeepTheirDefaults) {
    // Fields are searched for in a forward direction, so cartID standing before loopType is passed
    // over. A value that is not a number, such as abc, reads as 0.
    ASSERT_TRUE(LoadText(R"(<KindID Value="107"><CartWidget>
        <cartID value="5"/><loopType value="3"/><totalFrame value="abc"/>
      </CartWidget><CartWidget/></KindID>)"));
    ASSERT_EQ(carts.GetCount(), 2);
    EXPECT_EQ(carts.Find(0)->m_nLoopType, 3);
    EXPECT_EQ(carts.Find(0)->m_nCartID, 0);  // stood before loopType: not found
    EXPECT_EQ(carts.Find(0)->m_nTotalFrame, 0);
    const CCartData& empty = *carts.Find(1);
    EXPECT_EQ(empty.m_nLoopType, CART_LOOP_HOLD);
    // The loop count defaults to 1 but the frame count to 0, which makes the ticks 0.
    EXPECT_EQ(empty.m_nLoopTimes, 1);
    EXPECT_EQ(empty.m_nTotalTicks, 0);
    EXPECT_EQ(empty.m_ptSrc, CPoint());
    EXPECT_TRUE(empty.GetSpritePath().empty());
}

TEST_F(CartConfigTest, RootDecidesWhetherAnythingIsRead) {
    const std::string widget = CartSpec{.cartType = 2}.Xml();
    // A KindID root must carry the value 107; another value or none at all makes the load fail.
    EXPECT_FALSE(LoadText("<KindID Value=\"106\">" + widget + "</KindID>"));
    EXPECT_EQ(carts.GetCount(), 0);
    EXPECT_FALSE(LoadText("<KindID>" + widget + "</KindID>"));
    // Another root is well formed but holds nothing to read, so the load succeeds with an empty
    // list.
    EXPECT_TRUE(LoadText("<Other>" + widget + "</Other>"));
    EXPECT_EQ(carts.GetCount(), 0);
    EXPECT_TRUE(LoadText(widget));  // a bare CartWidget root is the one record 0
    ASSERT_EQ(carts.GetCount(), 1);
    EXPECT_EQ(carts.Find(0)->m_nCartType, 2);
    // Loading replaces what was there: the one record from the load before is gone.
    EXPECT_TRUE(LoadText("<KindID Value=\"107\"/>"));  // an empty list: every call does nothing
    EXPECT_EQ(carts.GetCount(), 0);
    // Play, StopAll and OnTimer must all cope with a list that has no record to act on.
    carts.Play(CARTID_PASS);
    carts.StopAll();
    EXPECT_FALSE(carts.OnTimer(false));
    EXPECT_FALSE(LoadText("<KindID Value=\"107\"><CartWidget>"));  // not well formed
    EXPECT_EQ(carts.GetCount(), 0);
    std::remove((dir / "cartConfig.xml").c_str());
    EXPECT_FALSE(carts.LoadConfig(dir.Path(), &sink, CRect()));
    EXPECT_EQ(carts.Find(0), nullptr);
}

TEST_F(CartConfigTest, HugeNumbersDoNotOverflow) {
    // Two cells of 4 x 4, used by the second record; the first has no sprite path.
    ASSERT_TRUE(WriteStrip(dir / "s.png", 2, 4, 4));
    ASSERT_TRUE(LoadText(R"(<KindID Value="107"><CartWidget>
        <cartType value="1"/><loopTimes value="2147483647"/><totalFrame value="2147483647"/>
        <srcPos x="2147483647" y="-2147483648"/><dstPos x="-2147483648" y="2147483647"/>
      </CartWidget><CartWidget>
        <cartType value="2"/><loopType value="3"/><totalFrame value="2"/>
        <srcPos x="2147483647" y="2147483647"/><spriteDir value="s.png"/>
      </CartWidget></KindID>)"));
    const CCartData& d = *carts.Find(0);
    // The product of frames and loops is far beyond an int, so it is held at INT_MAX.
    EXPECT_EQ(d.m_nTotalTicks, INT_MAX);
    // Adding the centre to the largest int must stop at the limit and not wrap to a negative
    // position.
    EXPECT_EQ(d.m_ptSrc.x, INT_MAX);
    carts.Play(0);
    carts.Play(1);
    carts.Tick();
    carts.Tick();
    EXPECT_EQ(d.m_nFrame, 2);
    // A frame whose rectangle would end past the largest coordinate lies on no canvas.
    ASSERT_FALSE(carts.FindSprite(1)->IsEmpty());
    // The sprite was just shown to hold a picture, so an empty recording comes from the position
    // and not from a failed load.
    platform::RecordingDC dc(100, 100);
    carts.Draw(&dc);
    EXPECT_TRUE(dc.Ops().empty());
}

TEST(QVPtrListTest, InsertSortedKeepsOrderAtEveryPosition) {
    // Unsorted on purpose, with a new smallest value, a new largest one and two duplicates, so
    // items go in at the head, in the middle and at the tail.
    int values[] = {5, 1, 9, 3, 7, 5, 0, 10, 9};
    CQVPtrList<int> list;
    const auto compare = [](const int* a, const int* b) { return *a - *b; };
    // The list keeps pointers, so v must be a reference to the array element; a copy would be gone
    // after each pass.
    for (int& v : values)
        ASSERT_TRUE(list.InsertSorted(&v, compare));
    std::vector<int> order;
    for (int i = 0; i < list.GetCount(); ++i)
        order.push_back(*list.GetAt(i));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 5, 5, 7, 9, 9, 10}));
    // The nine items have indexes 0 to 8; an index outside them gives null, and an insert at 11 is
    // refused.
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(9), nullptr);
    EXPECT_FALSE(list.InsertAt(11, &values[0]));

    // One item: an equal one goes before it; a tail equal to the last goes after it.
    CQVPtrList<int> one;
    // Equal values in separate variables, so the addresses show which of the two comes first.
    int a = 4, b = 4, c = 6;
    one.InsertSorted(&a, compare);
    one.InsertSorted(&b, compare);
    EXPECT_EQ(one.GetHead(), &b);
    one.InsertSorted(&c, compare);
    EXPECT_EQ(one.GetAt(2), &c);
    // The items are local variables, so RemoveAll can only drop the pointers and must not delete
    // what they point to.
    one.RemoveAll();
    EXPECT_EQ(one.GetCount(), 0);
    EXPECT_EQ(one.GetHead(), nullptr);
}

}  // namespace
