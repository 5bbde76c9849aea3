#pragma once
// The recording canvas: logs every drawing operation, draws no pixels. For tests.

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/DC.h"

namespace platform {

struct DrawOp {
    enum class Kind { Fill, BlendFill, Copy, Blend, Text };
    Kind kind = Kind::Fill;
    std::string target;   // name of the surface drawn into; "" for the canvas itself
    std::string picture;  // name of the source surface (Copy, Blend)
    CRect src;            // source part (Copy, Blend)
    CRect dst;            // destination as asked, before clipping; for Text the anchor point
                          // and the measured size
    Color color;          // Fill, BlendFill and Text colour
    std::string text;
    TextStyle style;    // Text
    bool drawn = true;  // false when a blend's source part was not inside its picture
};

class RecordingDC : public CDC {
public:
    // A canvas of the given size with a log of its own.
    explicit RecordingDC(CSize size);
    RecordingDC(int cx, int cy) : RecordingDC(CSize(cx, cy)) {}

    CSize GetSize() const override { return size_; }
    void FillRect(const CRect& rc, Color color) override;
    void BlendRect(const CRect& rc, Color color) override;
    void BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) override;
    bool AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) override;
    using CDC::AlphaBlend;
    void DrawText(std::string_view text, const TextStyle& style, int x, int y) override;
    // Logs into this canvas's log, naming target in each record.
    std::unique_ptr<CDC> CreateCompatibleDC(Surface& target) override;

    // Every operation so far, of this canvas and of the canvases made from it, in order.
    const std::vector<DrawOp>& Ops() const { return *log_; }
    void Clear() { log_->clear(); }

private:
    RecordingDC(CSize size, std::shared_ptr<std::vector<DrawOp>> log, std::string target);
    void Add(DrawOp op);

    CSize size_;
    std::shared_ptr<std::vector<DrawOp>> log_;
    std::string target_;
};

}  // namespace platform
