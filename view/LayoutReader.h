#pragma once
// Reads a table layout file (viewConfig*.xml) into the table's points and places its controls.
//
// The file is a View element (KindID 107) holding Normal, the layout elements, and ShakeSet.
// Elements are looked up one after another with the XML cursor's forward search, so a file
// lists them in lookup order; a missing element keeps its default, or the previous value where
// it has none. Per-seat elements come in file order top, right, bottom, left.

#include <string>

#include "platform/system/Types.h"
#include "view/LayoutPoints.h"

class CMarkup;

namespace view {

// The end-of-hand panels the layout places, in the order they are moved.
enum class EndPanel {
    EndInfo,
    PelmoEndInfo,
    HistoryInfo,
    MatchEnd,
    OstrelMatchEnd,
    TreasureEnd,
    FalmoEnd
};

// What the layout does to the view besides its points. Controls are named by their control
// ids; the hand controls' alignments are 0 left/top, 1 centre, 2 right/bottom.
class LayoutTarget {
public:
    virtual ~LayoutTarget() = default;
    // MoveTo of a button, a picture control or the choice panel.
    virtual void MoveControl(UINT nID, int x, int y) = 0;
    // Anchor of a hand control. bLayoutColumns: SetAnchorXY (columns laid out again), else
    // SetAnchor.
    virtual void AnchorCards(UINT nID,
                             int x,
                             int y,
                             int hAlign,
                             int vAlign,
                             bool bLayoutColumns) = 0;
    // Drop the cached pictures of the own hand, the played cards and the seat hands.
    virtual void ReleaseCardCaches() = 0;
    virtual void SetColumnSpacing(UINT nID,
                                  int shootAltitude,
                                  int minCardSpace,
                                  int maxCardSpace,
                                  int blankSpace) = 0;
    // MoveTo of an end panel, followed by its Layout.
    virtual void MoveEndPanel(view::EndPanel panel, int x, int y) = 0;
    virtual void SetSpritePos(int nCartID, int x, int y) = 0;
    virtual void SetShakeSpace(int nSpace) = 0;
    virtual void SetShakeSource(CPoint pt) = 0;
};

// What the layout depends on besides the file.
struct LayoutContext {
    int nWidth = 0;  // client size
    int nHeight = 0;
    DWORD dwTableMode = 0;
    int nSeatDirection = 0;
    CSize logoSize;  // size of the table logo picture, which centres the logo points
};

enum class LayoutResult {
    Applied,    // the file was read (its elements, or as many as it has)
    NotLoaded,  // missing or not well-formed: nothing applied
    Refused,    // KindID is not 107: nothing applied, and the view skips its final part
};

class LayoutReader {
public:
    static constexpr int kKindID = 107;

    // The layout file's name for a table mode and the view's TV flag.
    static const char* FileName(DWORD dwTableMode, bool bTVMode);

    // Loads the file and applies it. points keeps every value the file does not set.
    static view::LayoutResult Apply(const std::string& path,
                                    const view::LayoutContext& ctx,
                                    view::LayoutPoints& points,
                                    view::LayoutTarget& target);
    // The same on a document already loaded (its cursor is reset first).
    static view::LayoutResult Apply(CMarkup& xml,
                                    const view::LayoutContext& ctx,
                                    view::LayoutPoints& points,
                                    view::LayoutTarget& target);
};

}  // namespace view
