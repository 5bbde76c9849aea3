// The shipped layout files at the window sizes players use: for every table kind, what the
// player must see or click (the own hand as a fan and in columns, the buttons, the played
// piles, the seat hands, the clocks and turn arrows, the pass, trustee and ready marks, the
// name plates and the level board) never overlaps and stays on the felt inside the window.
// Pictures count by their visible pixels, so a transparent margin covers nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "TableScene.h"
#include "ViewHarness.h"
#include "platform/graphics/TextEngine.h"
#include "view/LegacyText.h"

namespace {

struct Kind {
    const char* name;
    DWORD mode;
    bool tv;  // the TV flag, with a watcher's view of every hand
};

struct Item {
    std::string name;
    CRect rc;
    int group;  // items of one group may touch each other (one seat's texts)
};

// The smallest rectangle holding the visible pixels of cell (x, y, w, h) of a picture,
// placed with the cell's corner at `at`; empty when the cell has none.
CRect Visible(const CSkinImage& image, CRect cell, CPoint at) {
    const platform::Surface& s = image.GetSurface();
    CRect found(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = std::max<int>(cell.top, 0); y < std::min<int>(cell.bottom, s.Height()); ++y)
        for (int x = std::max<int>(cell.left, 0); x < std::min<int>(cell.right, s.Width()); ++x)
            if ((s.At(x, y) >> 24) > 40) {
                found.left = std::min<int>(found.left, x);
                found.top = std::min<int>(found.top, y);
                found.right = std::max<int>(found.right, x + 1);
                found.bottom = std::max<int>(found.bottom, y + 1);
            }
    if (found.left > found.right)
        return {};
    found.OffsetRect(at.x - cell.left, at.y - cell.top);
    return found;
}

CRect Whole(const CSkinImage& image, CPoint at) {
    return Visible(image, CRect(0, 0, image.GetWidth(), image.GetHeight()), at);
}

CRect Common(const CRect& a, const CRect& b) {
    CRect c;
    c.IntersectRect(a, b);
    return c;
}

std::string Text(const CRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// The box of a name line drawn at pt: the text's extent and its one-pixel outline.
CRect TextBox(const std::string& text, CPoint pt) {
    const CSize size = platform::TextEngine::Instance().Measure(text, platform::Font{"宋体", 12});
    return {pt.x - 1, pt.y - 1, pt.x + size.cx + 1, pt.y + size.cy + 1};
}

// Long names: each as wide as its line allows before it is shortened.
constexpr const char* kNickName = "王者归来啊呀";
constexpr const char* kName = "东南西北中发";
constexpr const char* kTeam = "七个字的队名啊";

// A hand of 27 cards in 15 columns of equal cards, as the column layout groups it.
CCardListArray FifteenColumns() {
    const int sizes[15] = {4, 3, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1};
    CCardListArray columns;
    int id = 0;
    for (int c = 0; c < 15; ++c) {
        CCardList column;
        for (int k = 0; k < sizes[c]; ++k)
            column.push_back(((c % 13) + 1 + 0x10 * (k % 4)) | (id++ << CardIdShift));
        columns.push_back(column);
    }
    return columns;
}

class TableLayoutTest : public ::testing::TestWithParam<std::tuple<Kind, CSize>> {
protected:
    void SetUp() override {
        kind = std::get<0>(GetParam());
        size = std::get<1>(GetParam());
        h = std::make_unique<ViewHarness>(MORVELT_RESOURCE_DIR, size);
        v = h->view.get();
        if (kind.mode >= 4)
            v->LoadPelmoSkin();
        if (MatchLayout())
            CGameClientView::ReloadImage(
                &v->m_ImageMatchShow,
                CGameClientView::GetResourcePath("MatchLogo/MatchNormal.png").c_str());
        for (WORD c = 0; c < 4; ++c) {
            tagUserData user = platform::MakeUser(1000 + c, c, kName, kNickName, 0, US_PLAY);
            platform::SetUserText(user.szDescribe, kTeam);
            h->frame.SeatUser(user, c);
        }
        h->frame.SetMe(1000);
        const DWORD modes[2] = {kind.mode, 0};
        v->SetTableMode(modes);
        if (kind.tv)
            v->SetTVMode(true);
        v->UpdateLayout();
        if (kind.tv)
            v->SetTVMode(true);  // the Live anchors of the file just read
        felt = CRect(12, 12, size.cx, size.cy);
    }

    bool MatchLayout() const { return kind.mode == 2 || kind.mode == 6 || kind.mode == 7; }

    // The seat's name lines (or its match seat picture), one group per seat.
    void AddNames(std::vector<Item>& items) const {
        for (int s = 0; s < 4; ++s) {
            const std::string seat = " of seat " + std::to_string(s);
            if (MatchLayout()) {
                items.push_back({"match seat picture" + seat,
                                 Whole(v->m_ImageMatchShow, v->m_ptShow[s]), 10 + s});
                items.push_back(
                    {"seat number" + seat,
                     TextBox("[4号选手]", v->NameAnchorOnFelt(v->m_ptNickName[s], "[4号选手]")),
                     10 + s});
                continue;
            }
            const std::string nick = LegacyShorten(kNickName, 12, 10);
            const std::string name = "[" + LegacyTextPrefix(kName, 8) + "..]";
            const std::string team = LegacyShorten(kTeam, 14, 12);
            items.push_back({"nickname" + seat,
                             TextBox(nick, v->NameAnchorOnFelt(v->m_ptNickName[s], nick)), 10 + s});
            items.push_back(
                {"name" + seat, TextBox(name, v->NameAnchorOnFelt(v->m_ptName[s], name)), 10 + s});
            items.push_back({"team" + seat,
                             TextBox(team, v->NameAnchorOnFelt(v->m_ptThirdLine[s], team)),
                             10 + s});
            // The plate holds the seat's lines.
            const CRect plate = v->m_ShowView[s].GetPlate();
            for (std::size_t k = items.size() - 3; k < items.size(); ++k)
                EXPECT_EQ(Common(items[k].rc, plate), items[k].rc)
                    << items[k].name << " sticks out of its plate";
            items.push_back({"plate" + seat, plate, 10 + s});
        }
    }

    void AddLevelBoard(std::vector<Item>& items) const {
        if (kind.mode >= 4) {
            items.push_back({"level board", Whole(v->m_ImagePelmoLevelInfo, CPoint(0, 0)), 1});
            return;
        }
        items.push_back({"level board", Whole(v->m_ImageLevelCard, v->m_ptLevelBoard), 1});
        if (kind.mode != 0)
            items.push_back(
                {"round count", Whole(v->m_ImageGameCount, v->m_ptLevelBoard + CPoint(145, 0)), 1});
    }

    // Clocks, turn arrows, pass plates, trustee marks and the played piles of ten cards.
    void AddSeatMarks(std::vector<Item>& items) const {
        const std::vector<int> ten =
            tablescene::Cards({0x31, 0x21, 0x11, 0x01, 0x31, 0x21, 0x11, 0x01, 0x4E, 0x4F});
        for (int s = 0; s < 4; ++s) {
            const std::string seat = " of seat " + std::to_string(s);
            const int side = v->GetSeatDirection() == 0 && (s & 1) ? (s + 2) % 4 : s;
            items.push_back({"clock" + seat, Whole(v->m_ImageClock, v->m_ptClock[side]), 0});
            items.push_back(
                {"turn arrow" + seat,
                 Visible(v->m_ImageClockArrow, CRect(side * 116, 0, side * 116 + 116, 97),
                         v->m_ptClockPoint[side]),
                 0});
            // A seat that passes has no played cards: its plate may lie where they lay.
            items.push_back({"pass plate" + seat,
                             Visible(v->m_ImagePass, CRect(900, 0, 1050, 150), v->m_ptPass[s]),
                             20 + s});
            items.push_back({"trustee mark" + seat, Whole(v->m_ImageTrust, v->m_ptTrust[s]), 0});
            v->m_OutCardControl[s].SetCardArray(ten.data(), 10);
            items.push_back({"played cards" + seat, v->m_OutCardControl[s].GetCardsRect(), 20 + s});
        }
    }

    void AddButtons(std::vector<Item>& items) const {
        std::vector<std::pair<const char*, CControlBase*>> buttons = {
            {"play", &v->m_btOutCard},
            {"pass", &v->m_btPass},
            {"hint", &v->m_btAutoOut},
            {"straight flush", &v->m_btQuarte},
            {"bomb", &v->m_btBomb},
            {"triple link", &v->m_btThreeLine},
            {"pair link", &v->m_btDoubleLine},
            {"straight", &v->m_btSingleLine},
            {"triple with pair", &v->m_btThree2},
            {"sort", &v->m_btSort},
            {"last turn", &v->m_btLastTurn},
            {"layout", &v->m_btChangeMode}};
        if (kind.mode == 0 || kind.mode == 4 || kind.mode == 5) {
            buttons.push_back({"trust", &v->m_btTrust});
            buttons.push_back({"history", &v->m_btScore});
        }
        for (auto [name, bt] : buttons)
            items.push_back({std::string(name) + " button", bt->GetRect(), 0});
    }

    void AddSeatHands(std::vector<Item>& items) const {
        const std::vector<int> backs(27, 0);
        for (int s : {0, 1, 3}) {
            v->m_UserCardControl[s].SetCardArray(backs.data(), 27);
            items.push_back(
                {"hand of seat " + std::to_string(s), v->m_UserCardControl[s].GetCardsRect(), 0});
        }
    }

    // Every item on the felt, no two of different groups overlapping.
    void ExpectApart(const std::vector<Item>& items, const std::string& scene) const {
        std::ostringstream faults;
        for (const Item& a : items) {
            if (a.rc.IsRectEmpty())
                faults << "  " << a.name << " is not drawn\n";
            else if (Common(a.rc, felt) != a.rc)
                faults << "  " << a.name << " " << Text(a.rc) << " leaves the felt " << Text(felt)
                       << "\n";
        }
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const Item& a = items[i];
                const Item& b = items[j];
                if ((a.group == 0 || a.group != b.group) && !Common(a.rc, b.rc).IsRectEmpty())
                    faults << "  " << a.name << " " << Text(a.rc) << " overlaps " << b.name << " "
                           << Text(b.rc) << "\n";
            }
        EXPECT_TRUE(faults.str().empty())
            << kind.name << " " << size.cx << "x" << size.cy << ", " << scene << ":\n"
            << faults.str();
    }

    Kind kind;
    CSize size;
    CRect felt;
    std::unique_ptr<ViewHarness> h;
    CGameClientView* v = nullptr;
};

TEST_P(TableLayoutTest, APlayersTurnKeepsEverythingApart) {
    if (kind.tv)
        GTEST_SKIP() << "a TV table is watched";
    auto scene = [this] {
        v->SetActionButtonsY(v->m_HandCardControl.GetCardsRect().top - 50);
        std::vector<Item> items;
        AddNames(items);
        AddLevelBoard(items);
        AddSeatMarks(items);
        AddSeatHands(items);
        AddButtons(items);
        items.push_back({"own hand", v->m_HandCardControl.GetCardsRect(), 0});
        return items;
    };
    const std::vector<int> fan(27, 0x21);
    v->m_HandCardControl.SetCardArray(fan.data(), 27);
    ExpectApart(scene(), "fan of 27");

    v->SetCardLayoutMode(1);
    v->m_HandCardControl.SetColumnMode(true);
    v->m_HandCardControl.SetColumns(FifteenColumns(), true, false);
    ExpectApart(scene(), "15 columns");
}

TEST_P(TableLayoutTest, AWatcherSeesEveryHandApart) {
    if (!kind.tv)
        GTEST_SKIP() << "only TV tables show every hand";
    std::vector<Item> items;
    AddNames(items);
    AddLevelBoard(items);
    AddSeatMarks(items);
    for (int s = 0; s < 4; ++s) {
        CCardListArray columns = FifteenColumns();
        columns.resize(12);  // 22 cards
        v->m_UserCardControl[s].SetColumns(columns, true, false);
        items.push_back(
            {"hand of seat " + std::to_string(s), v->m_UserCardControl[s].GetCardsRect(), 0});
    }
    ExpectApart(items, "watcher");
}

TEST_P(TableLayoutTest, WaitingForTheStartKeepsMarksApart) {
    if (kind.tv)
        GTEST_SKIP() << "a TV table is watched";
    std::vector<Item> items;
    AddNames(items);
    AddLevelBoard(items);
    items.push_back({"start button", v->m_btStart.GetRect(), 0});
    for (int s = 0; s < 4; ++s)
        items.push_back({"ready mark of seat " + std::to_string(s),
                         Whole(v->m_ImageReady, v->m_ptReady[s]), 0});
    ExpectApart(items, "waiting");
}

// The tip and the waiting pictures of the tribute share the title point; both can show at once.
TEST_P(TableLayoutTest, TheTipAndTheWaitingPicturesStayApart) {
    const int bw = size.cx + 12;
    auto centred = [&](const CSkinImage& image) {
        return Whole(image, CPoint((bw - image.GetWidth()) / 2 + v->m_ptTitle.x, v->m_ptTitle.y));
    };
    const CRect tip = centred(v->m_ImageFirstOutTitle);
    for (const CSkinImage* wait : {&v->m_ImageWaitPay, &v->m_ImageWaitReturn})
        ExpectApart({{"tip", tip, 0}, {"waiting picture", centred(*wait), 0}}, "tribute");
}

const Kind kKinds[] = {{"ordinary", 0, false},   {"tv-player", 1, false},  {"match", 2, false},
                       {"tv", 1, true},          {"tv-regional", 3, true}, {"pelmo", 4, false},
                       {"pelmo-match", 6, false}};

INSTANTIATE_TEST_SUITE_P(
    Kinds,
    TableLayoutTest,
    ::testing::Combine(::testing::ValuesIn(kKinds),
                       ::testing::Values(CSize(1024, 768), CSize(1280, 800), CSize(1920, 1080))),
    [](const auto& test) {
        const Kind& k = std::get<0>(test.param);
        const CSize& s = std::get<1>(test.param);
        std::string name = k.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name + "_" + std::to_string(s.cx) + "x" + std::to_string(s.cy);
    });

}  // namespace
