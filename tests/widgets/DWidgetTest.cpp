// The widget tree: hit tests, routing to children, clicks from press pairs, notifications and
// the lifetime of parents and children.

#include "widgets/DWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

class Node : public CDWidget {
public:
    explicit Node(CDWidget* parent = nullptr, bool takesNotices = false)
        : CDWidget(parent), takes(takesNotices) {}
    // Stores the notice even when it is then declined, so a test can see what was offered.
    bool OnNotify(int code, CDWidget* sender) override {
        notes.emplace_back(code, sender);
        return takes;
    }
    // Notes the point and then lets the base class do its work; without that call hover and
    // routing to children would stop here.
    bool OnMouseMove(int x, int y) override {
        moves.emplace_back(x, y);
        return CDWidget::OnMouseMove(x, y);
    }
    bool takes;
    std::vector<std::pair<int, CDWidget*>> notes;
    std::vector<std::pair<int, int>> moves;
};

TEST(DWidgetTest, HitTestIncludesAllFourEdges) {
    Node node;
    node.SetRect({10, 10, 20, 20});
    EXPECT_TRUE(node.HitTest(10, 10));
    // The right and bottom edges count as inside, so a rectangle from 10 to 20 takes eleven
    // positions across.
    EXPECT_TRUE(node.HitTest(20, 20));
    EXPECT_FALSE(node.HitTest(21, 20));
    EXPECT_FALSE(node.HitTest(9, 15));
}

TEST(DWidgetTest, RootKeepsItsFlagsButTakesNothing) {
    Node root;
    root.SetRect({0, 0, 100, 100});
    // A widget with no parent has nobody to notify, so the result is false, but the press is still
    // remembered until the release.
    EXPECT_FALSE(root.OnLButtonDown(5, 5));
    EXPECT_TRUE(root.IsLeftDown());
    EXPECT_FALSE(root.OnLButtonUp(5, 5));
    EXPECT_FALSE(root.IsLeftDown());
    EXPECT_FALSE(root.OnLButtonDown(500, 5));  // a miss sets nothing
    EXPECT_FALSE(root.IsLeftDown());
    root.OnLButtonDown(5, 5);
    EXPECT_FALSE(root.OnLButtonUp(500, 5));  // a release elsewhere forgets the press
    EXPECT_FALSE(root.IsLeftDown());
}

TEST(DWidgetTest, PressAndReleaseOnAChildClicksAndNotifiesTheParent) {
    Node root(nullptr, true);
    root.SetRect({0, 0, 200, 200});
    Node child(&root);
    child.SetRect({50, 50, 80, 80});

    EXPECT_TRUE(root.OnLButtonDown(60, 60));
    EXPECT_TRUE(root.OnLButtonUp(60, 60));
    // Two notices for the pair: the press itself, and a click in place of a plain release. Root
    // has no parent, so what it notes comes from the child.
    ASSERT_EQ(root.notes.size(), 2u);
    EXPECT_EQ(root.notes[0],
              std::make_pair(static_cast<int>(WN_LBUTTONDOWN), static_cast<CDWidget*>(&child)));
    EXPECT_EQ(root.notes[1].first, WN_CLICK);

    root.notes.clear();
    // The right button keeps its own press, and its pair ends in a code different from that of the
    // left one.
    EXPECT_TRUE(root.OnRButtonDown(60, 60));
    EXPECT_TRUE(root.OnRButtonUp(60, 60));
    EXPECT_EQ(root.notes.back().first, WN_RCLICK);
    EXPECT_TRUE(root.OnMouseWheel(60, 60, -120));
    EXPECT_EQ(root.notes.back().first, WN_MOUSEWHEEL);
}

TEST(DWidgetTest, EnteringOnlyHoversAndTheNextMoveReachesChildrenAtLocalPoints) {
    Node root(nullptr, true);
    root.SetRect({10, 10, 200, 200});
    Node child(&root);
    child.SetRect({0, 0, 50, 50});

    EXPECT_TRUE(root.OnMouseMove(20, 20));  // enters root and, in the same pass, the child
    EXPECT_TRUE(root.IsHovered());
    EXPECT_TRUE(child.IsHovered());
    EXPECT_EQ(root.notes.back().first, WN_MOUSELEAVE);  // entering reports code 9
    // The child is hovered but its move handler was not called: entering just sets the hover.
    EXPECT_TRUE(child.moves.empty());

    EXPECT_TRUE(root.OnMouseMove(25, 30));
    ASSERT_EQ(child.moves.size(), 1u);
    // The child sees the point relative to root's corner at (10, 10): (25, 30) becomes (15, 20).
    EXPECT_EQ(child.moves[0], std::make_pair(15, 20));
    EXPECT_EQ(root.notes.back().first, WN_MOUSEMOVE);

    // Leaving the root offers a move to the children, so the child leaves too.
    EXPECT_TRUE(root.OnMouseMove(500, 500));
    EXPECT_FALSE(root.IsHovered());
    EXPECT_FALSE(child.IsHovered());
}

TEST(DWidgetTest, KeysGoToTheFocusChildThenTheParentAndTheAccelerator) {
    Node root(nullptr, false);
    // Held by pointer so that it can be destroyed before its own child, which is declared after it
    // and lives to the end of the test.
    auto child = std::make_unique<Node>(&root, true);
    Node grandchild(child.get());
    root.SetFocusChild(child.get());
    child->SetFocusChild(&grandchild);

    // The key goes down the chain of focus children to the grandchild, which has no use for it and
    // notifies its parent. Root takes no notices, so the true result comes from child.
    EXPECT_TRUE(root.OnKeyEvent1('A'));  // grandchild notifies child, which takes it
    EXPECT_EQ(child->notes.back().first, WN_KEYEVENT1);
    grandchild.SetAccelerator('Q');
    EXPECT_TRUE(grandchild.OnKeyEvent2('Q'));
    // The accelerator key is reported to the parent too, with the code that follows the one for
    // the first key event.
    EXPECT_EQ(child->notes.back().first, WN_KEYEVENT1 + 1);

    child.reset();  // the focus child goes: the parent's focus is cleared, the grandchild orphaned
    EXPECT_EQ(root.GetFocusChild(), nullptr);
    EXPECT_TRUE(root.GetChildren().empty());
    EXPECT_EQ(grandchild.GetParent(), nullptr);
    // With the parent pointer cleared there is nobody to notify, so the key stays unhandled.
    EXPECT_FALSE(grandchild.OnKeyEvent1('A'));
}

TEST(DWidgetTest, GeometryMovesKeepSizeAndInvalidateWalksUp) {
    struct Root : Node {
        std::vector<CRect> dirty;
        // Ends the upward walk at the root and keeps the rectangle; a null one is stored as an
        // empty rectangle.
        void Invalidate(const CRect* sub) override { dirty.push_back(sub ? *sub : CRect()); }
    } root;
    Node child(&root);
    child.SetRect({10, 10, 30, 40});
    child.MoveTo(CPoint(5, 6));
    CRect rc;
    child.GetRect(&rc);
    // The move keeps the size of 20 by 30 and shifts the far corner along to (25, 36).
    EXPECT_EQ(rc, CRect(5, 6, 25, 36));
    child.SetSize(CSize(7, 8));
    child.GetRect(&rc);
    EXPECT_EQ(rc, CRect(5, 6, 12, 14));

    child.Invalidate();
    const CRect sub(1, 1, 2, 2);
    child.Invalidate(&sub);
    // Without an argument the child reports its whole rectangle in the parent's coordinates. With
    // one, its corner (5, 6) is added: (1, 1, 2, 2) becomes (6, 7, 7, 8). The list has just these
    // two entries, so setting, moving and resizing asked for no repaint.
    EXPECT_EQ(root.dirty, (std::vector<CRect>{{5, 6, 12, 14}, {6, 7, 7, 8}}));
}

}  // namespace
