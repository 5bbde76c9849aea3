/*
 * Packs colours and message words into integers and does plain int arithmetic on points, sizes and
 * rectangles. CRect stores four edges, so width and height are derived, and moving it must shift
 * both edges of an axis. Edges may be inverted until NormalizeRect orders them; IsRectEmpty counts
 * such a rectangle as empty, and IntersectRect and UnionRect build on that test.
 */
#pragma once
// Message, colour and geometry types of the host layer, shaped the way the game code uses them;
// the integer aliases come from base/Integers.h.

#include <algorithm>
#include <cstdint>

#include "base/Integers.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// 0x00BBGGRR, as the game packs its colours.
using COLORREF = DWORD;
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    // Each byte is widened before its shift. RGB(0x11, 0x22, 0x33) gives 0x00332211, so red sits
    // in the lowest byte.
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

constexpr WORD LOWORD(std::uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
// Takes bits 16 to 31; the upper half of a 64-bit value is ignored.
constexpr WORD HIWORD(std::uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(std::uintptr_t v) {
    return static_cast<BYTE>(v & 0xFF);
}
constexpr BYTE HIBYTE(std::uintptr_t v) {
    return static_cast<BYTE>((v >> 8) & 0xFF);
}
constexpr DWORD MAKELONG(WORD lo, WORD hi) {
    // The cast to DWORD keeps the shift unsigned; a hi of 0x8000 or more, promoted to int, would
    // reach the sign bit. MAKELONG(0x1234, 0x5678) gives 0x56781234.
    return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16);
}

struct CSize {
    int cx = 0;
    int cy = 0;
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) {}
    constexpr bool operator==(const CSize&) const = default;
};

struct CPoint {
    int x = 0;
    int y = 0;
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    constexpr void SetPoint(int px, int py) { x = px, y = py; }
    constexpr void Offset(int dx, int dy) { x += dx, y += dy; }
    constexpr CPoint operator+(const CPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr CPoint operator-(const CPoint& o) const { return {x - o.x, y - o.y}; }
    constexpr CPoint operator+(const CSize& s) const { return {x + s.cx, y + s.cy}; }
    constexpr CPoint& operator+=(const CPoint& o) { return Offset(o.x, o.y), *this; }
    constexpr CPoint& operator-=(const CPoint& o) { return Offset(-o.x, -o.y), *this; }
    constexpr bool operator==(const CPoint&) const = default;
};

// A rectangle with exclusive right and bottom edges.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // A size of 5 at x 10 gives right 15, and the last covered column is 14.
    constexpr CRect(CPoint pt, CSize size)
        : left(pt.x), top(pt.y), right(pt.x + size.cx), bottom(pt.y + size.cy) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Division rounds toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Stricter than IsRectEmpty: (5, 5, 5, 5) is empty but not null.
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool PtInRect(CPoint pt) const {
        // Rectangles that share an edge never both contain a point: with edges 0 to 10, x 9 is
        // inside and x 10 belongs to the neighbour.
        return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom;
    }
    constexpr void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    constexpr void OffsetRect(CPoint pt) { OffsetRect(pt.x, pt.y); }
    // Keeps the size: (10, 20, 30, 50) moved to (0, 0) shifts by -10 and -20 and becomes (0, 0,
    // 20, 30).
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    // Moves both edges of an axis, so the width changes by twice dx. Deflating a width of 10 by 6
    // crosses the edges and leaves a width of -2, which IsRectEmpty reports as empty.
    constexpr void InflateRect(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void NormalizeRect() {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    // The overlap of a and b; empty (all zero) when they do not overlap. Returns whether they do.
    constexpr bool IntersectRect(const CRect& a, const CRect& b) {
        *this = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
        // Rectangles that merely touch end up here as well: 0 to 10 and 10 to 20 give left 10 and
        // right 10. The new edges were all computed before the assignment, so a or b may be this
        // same object.
        if (IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        return true;
    }
    // The smallest rectangle holding a and b; an empty rectangle adds nothing.
    constexpr bool UnionRect(const CRect& a, const CRect& b) {
        // An empty rectangle is skipped because its position would otherwise stretch the result.
        // When both are empty, b is copied with its edges as they are, not zeroed.
        if (a.IsRectEmpty()) {
            *this = b;
        } else if (b.IsRectEmpty()) {
            *this = a;
        } else {
            *this = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
        }
        // False only when both inputs were empty.
        return !IsRectEmpty();
    }
    constexpr bool operator==(const CRect&) const = default;
};
