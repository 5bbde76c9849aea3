/*
 * Turns each canvas call into a DrawOp appended to a log. A canvas made by CreateCompatibleDC
 * shares the log of its maker, so calls on several canvases land in one list in call order, told
 * apart by the target name that Add puts on them.
 */
#include "platform/graphics/RecordingDC.h"

namespace platform {

RecordingDC::RecordingDC(CSize size)
    : RecordingDC(size, std::make_shared<std::vector<DrawOp>>(), std::string()) {}

RecordingDC::RecordingDC(CSize size, std::shared_ptr<std::vector<DrawOp>> log, std::string target)
    : size_(size), log_(std::move(log)), target_(std::move(target)) {}

void RecordingDC::Add(DrawOp op) {
    op.target = target_;
    log_->push_back(std::move(op));
}

void RecordingDC::FillRect(const CRect& rc, Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.dst = rc;
    op.color = color;
    Add(std::move(op));
}

void RecordingDC::BlendRect(const CRect& rc, Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::BlendFill;
    op.dst = rc;
    op.color = color;
    Add(std::move(op));
}

void RecordingDC::BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) {
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.picture = src.Name();
    op.src = CRect(xSrc, ySrc, xSrc + cx, ySrc + cy);
    op.dst = CRect(x, y, x + cx, y + cy);
    Add(std::move(op));
}

bool RecordingDC::AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) {
    DrawOp op;
    op.kind = DrawOp::Kind::Blend;
    op.picture = src.Name();
    op.src = srcRect;
    op.dst = dst;
    // The source part must lie wholly inside the picture: for one 10 wide, right 10 passes and 11
    // fails, while an empty part inside it passes. The blend is logged either way.
    op.drawn = !src.IsNull() && srcRect.left >= 0 && srcRect.top >= 0 &&
               srcRect.right >= srcRect.left && srcRect.bottom >= srcRect.top &&
               srcRect.right <= src.Width() && srcRect.bottom <= src.Height();
    const bool drawn = op.drawn;
    Add(std::move(op));
    return drawn;
}

void RecordingDC::DrawText(std::string_view text, const TextStyle& style, int x, int y) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.text = std::string(text);
    op.style = style;
    op.color = style.color;
    // The alignment in style is not applied here: the rectangle starts at (x, y) itself.
    op.dst = CRect(CPoint(x, y), MeasureText(text, style.font));
    Add(std::move(op));
}

std::unique_ptr<CDC> RecordingDC::CreateCompatibleDC(Surface& target) {
    // The constructor is private, so make_unique cannot reach it. Size and name are copied now;
    // later changes to target do not show.
    return std::unique_ptr<CDC>(new RecordingDC(target.Size(), log_, target.Name()));
}

}  // namespace platform
