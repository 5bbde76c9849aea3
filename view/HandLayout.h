#pragma once
// The arithmetic of the hand controls: which sheet cell shows a card, where a fan or a set of
// columns sits around its anchor, where each column card goes, and which fan card a point hits.
// Kept free of drawing so that the hand control's geometry can be checked on its own.

#include <span>
#include <vector>

#include "platform/system/Types.h"

// The value of an empty place in a fan: nothing is drawn there with faces shown and the mouse
// never raises it.
constexpr int EmptyPlaceCard = 255;

// Card sheets are 13 x 5 equal cells.
constexpr int CardSheetColumns = 13;
constexpr int CardSheetRows = 5;
// Row 4 holds the jokers (columns 0 and 1) and the card backs.
constexpr int CardSheetSpecialRow = 4;

// One card of a hand control.
struct tagHandCard {
    bool bToggled = false;     // column mode: toggled by the current press or drag
    bool bRaised = false;      // selected
    int nValue = 0;            // tagged card
    bool bColumnMark = false;  // column mode: its column is selected as a whole
    bool bMoving = false;      // slides to its place (never set by this system)
    CPoint ptCurrent;          // column mode: where it is drawn inside the control
    CPoint ptTarget;
    float fStepX = 0.0f;
    float fStepY = 0.0f;
    CRect rcItem;  // column mode: where it lies, relative to the cards rectangle
};

using HandColumn = std::vector<tagHandCard>;

// The sheet cell (column, row) of a card. The back (backStyle, row 4) for a blank card or when
// faces are hidden; the jokers at columns 0 and 1 of row 4; other cards at (face - 1, colour).
// False for a byte that has no cell (an empty place, a byte that is no card): nothing is drawn.
bool GetCardSheetCell(BYTE card, bool showFaces, int backStyle, int* column, int* row);

// A width x height rectangle placed on the anchor: alignment 0 starts at the anchor, 1 centres
// on it (integer halves), 2 ends at it; horizontally and vertically alike.
CRect AlignOnAnchor(CPoint anchor, int width, int height, int hAlign, int vAlign);

// The fan's size for count cards: side by side (horizontal) or stacked downwards.
struct FanMetrics {
    bool horizontal = true;
    int hStep = 17;
    int vStep = 19;
    int raise = 21;
    int cellWidth = 0;
    int cellHeight = 0;
    int marginLeft = 0;
};
CSize GetFanSize(const FanMetrics& fan, int count);

// The column mode's extent and step. previousStep is kept when there is only one column.
struct ColumnMetrics {
    bool horizontal = true;
    int inColumnStep = 22;
    int maxCardSpace = 50;
    int minCardSpace = 35;
    int blankSpace = 100;
    int cellWidth = 0;
    int cellHeight = 0;
    int marginLeft = 0;
    int marginTop = 0;
};
struct ColumnsExtent {
    CSize size;
    int step = 0;
};
ColumnsExtent GetColumnsExtent(const ColumnMetrics& metrics,
                               CPoint anchor,
                               int columnCount,
                               int longestColumn,
                               int previousStep);

// Where card j of column k (of m cards) goes inside a columns rectangle of the given size, by
// the column direction 0..3 (other values act as 2).
CPoint GetColumnCardPoint(int direction,
                          int k,
                          int j,
                          int m,
                          int columnStep,
                          int inColumnStep,
                          CSize columnsSize,
                          int innerWidth,
                          int innerHeight);

// The fan card at p (relative to the cards rectangle), -1 for none. A press hits a card only
// where it shows (a raised card down to the cell's bottom, a lowered one from the raise height)
// and otherwise walks back to the card below; a drag takes the column under the pointer.
int HitTestFanCards(std::span<const tagHandCard> cards,
                    const FanMetrics& fan,
                    CPoint p,
                    bool bPress);
