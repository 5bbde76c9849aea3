/*
 * Computes hand geometry from its arguments alone, in integers and without stored state, so equal
 * input gives equal output. GetFanSize and HitTestFanCards share one FanMetrics, which keeps a
 * fan's size and its hit areas in step. In column mode GetColumnsExtent comes first: its step and
 * size are what GetColumnCardPoint takes as columnStep and columnsSize.
 */
#include "view/HandLayout.h"

#include <algorithm>

#include "rules/Card.h"

bool GetCardSheetCell(BYTE card, bool showFaces, int backStyle, int* column, int* row) {
    int c = 0;
    int r = 0;
    if (!showFaces || card == BlankCard) {
        c = backStyle;
        r = CardSheetSpecialRow;
    } else if (card == SmallJoker || card == BigJoker) {
        // The remainder by 14 folds the two joker values onto columns 0 and 1.
        c = (card & CardValueMask) % 14;
        r = CardSheetSpecialRow;
    } else if (IsCardByte(card)) {
        c = GetCardValue(card) - 1;
        r = GetCardColor(card) >> 4;
    } else {
        return false;
    }
    // Also catches a backStyle outside 0 to 12. The outputs are written after this test, so they
    // keep their old values on false.
    if (c < 0 || c >= CardSheetColumns)
        return false;
    *column = c;
    *row = r;
    return true;
}

CRect AlignOnAnchor(CPoint anchor, int width, int height, int hAlign, int vAlign) {
    // Align values other than 1 and 2 act as 0. Centring a width of 71 on x 100 gives left 65 and
    // right 136.
    const auto place = [](int at, int size, int align) {
        if (align == 1)
            return at - size / 2;
        if (align == 2)
            return at - size;
        return at;
    };
    const int left = place(anchor.x, width, hAlign);
    const int top = place(anchor.y, height, vAlign);
    return {left, top, left + width, top + height};
}

CSize GetFanSize(const FanMetrics& fan, int count) {
    if (fan.horizontal) {
        // Cards overlap, so only the last adds a full cell: 5 cards at step 17 and cell width 71
        // take 4 * 17 + 71 = 139.
        const int width = count > 0 ? (count - 1) * fan.hStep + fan.cellWidth : 0;
        return {width, fan.cellHeight + fan.raise};
    }
    const int height = count > 0 ? (count - 1) * fan.vStep + fan.cellHeight : 0;
    return {fan.cellWidth, height};
}

ColumnsExtent GetColumnsExtent(const ColumnMetrics& m,
                               CPoint anchor,
                               int columnCount,
                               int longestColumn,
                               int previousStep) {
    ColumnsExtent out;
    out.step = previousStep;
    if (columnCount <= 0)
        return out;
    const int along = m.horizontal ? anchor.x : anchor.y;
    const int margin = m.horizontal ? m.marginLeft : m.marginTop;
    const int cell = m.horizontal ? m.cellWidth : m.cellHeight;
    int extent = columnCount * m.maxCardSpace + margin;
    extent = std::min(extent, 2 * (along - m.blankSpace));
    extent = std::max(extent, cell);
    // The minimum spacing comes last so that it wins over the blank-space cap. Ten columns, anchor
    // 250, cell 71, no margin: 500 is wanted, the cap gives 300, the minimum raises it to 350, and
    // the step is 279 / 9 = 31.
    extent = std::max(extent, columnCount * m.minCardSpace + margin);
    if (columnCount > 1)
        out.step = (extent - cell) / (columnCount - 1);
    if (m.horizontal)
        out.size = {extent, (longestColumn - 1) * m.inColumnStep + m.cellHeight};
    else
        out.size = {longestColumn * m.inColumnStep + m.cellWidth, extent};
    return out;
}

CPoint GetColumnCardPoint(int direction,
                          int k,
                          int j,
                          int m,
                          int columnStep,
                          int inColumnStep,
                          CSize columnsSize,
                          int innerWidth,
                          int innerHeight) {
    switch (direction) {
        case 0:
            // With 3 cards at step 22, cards 0, 1 and 2 go to y 44, 22 and 0.
            return {k * columnStep, (m - 1 - j) * inColumnStep};
        case 1:
            return {columnsSize.cx - j * inColumnStep - innerWidth, k * columnStep};
        case 3:
            return {(m - 1 - j) * inColumnStep, k * columnStep};
        default:
            return {k * columnStep, columnsSize.cy - j * inColumnStep - innerHeight};
    }
}

int HitTestFanCards(std::span<const tagHandCard> cards,
                    const FanMetrics& fan,
                    CPoint p,
                    bool bPress) {
    if (!fan.horizontal || fan.hStep <= 0)
        return -1;
    int i = (p.x - fan.marginLeft) / fan.hStep;
    if (i < 0)
        return bPress ? -1 : 0;
    if (cards.empty())
        return -1;
    const int n = static_cast<int>(cards.size());
    // The last card is wider than one step, so points beyond its first strip still belong to it.
    i = std::min(i, n - 1);
    const auto empty = [&](int k) { return cards[k].nValue == EmptyPlaceCard; };
    if (!bPress) {
        while (i > 0 && empty(i))
            --i;
        return i;
    }
    const tagHandCard& hit = cards[i];
    const bool missed =
        empty(i) || (hit.bRaised && p.y > fan.cellHeight) || (!hit.bRaised && p.y < fan.raise);
    if (!missed)
        return i;
    // Walk back to a card that shows at this height, while the point still lies over it.
    for (int j = i - 1; j >= 0; --j) {
        // Cards further left end further left too, so the search can stop here.
        if (j * fan.hStep + fan.cellWidth < p.x)
            return -1;
        if (empty(j))
            continue;
        if ((cards[j].bRaised && p.y < fan.cellHeight) || (!cards[j].bRaised && p.y > fan.raise))
            return j;
    }
    return -1;
}
