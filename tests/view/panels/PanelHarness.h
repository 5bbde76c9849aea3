/*
 * Runs a panel's Draw against a recording canvas and keeps the resulting operations, so tests can
 * check what was drawn without comparing pixels. A test writes its pictures, lets the panel load
 * them from the folder, calls Draw and then queries. The queries filter the stored list in drawing
 * order; they find nothing before the first Draw, and a later Draw replaces the list.
 */
#pragma once
// A fixture for the end-of-hand panels: their pictures written into a folder (solid pictures of
// distinct sizes), a container for them and their buttons, and the recording canvas read back
// as texts and pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/RecordingDC.h"
#include "view/ControlHarness.h"
#include "view/TestPictures.h"
#include "widgets/ControlBase.h"

struct DrawnText {
    // The position is the top left of the destination rectangle whatever the alignment, so for
    // text not aligned left it need not be where the glyphs begin.
    std::string text;
    CPoint at;
    platform::Color color;
    platform::TextAlign align = platform::TextAlign::Left;
    int size = 0;
    bool outlined = false;
};

struct DrawnPicture {
    std::string file;  // the file name without its folder
    CPoint at;
    // The part of the picture that was drawn, which tells apart the cells of a strip.
    CRect src;
};

class PanelTest : public ::testing::Test {
protected:
    // Writes name (w x h) into the panel folder.
    void Picture(const std::string& name, int w, int h) { pictures.Write(name, w, h); }
    const std::string& Folder() const { return pictures.Folder(); }

    void Draw(CControlBase& panel) {
        platform::RecordingDC dc(1280, 1024);
        panel.Draw(&dc);
        // Kept in the fixture because the canvas ends with this call.
        ops = dc.Ops();
    }
    std::vector<DrawnText> Texts() const {
        std::vector<DrawnText> out;
        for (const auto& op : ops)
            if (op.kind == platform::DrawOp::Kind::Text)
                out.push_back({op.text, op.dst.TopLeft(), op.style.color, op.style.align,
                               op.style.font.pixelSize, op.style.outlined});
        return out;
    }
    std::vector<std::string> TextStrings() const {
        std::vector<std::string> out;
        for (const auto& t : Texts())
            out.push_back(t.text);
        return out;
    }
    std::vector<DrawnPicture> Pictures() const {
        std::vector<DrawnPicture> out;
        for (const auto& op : ops) {
            if (op.kind != platform::DrawOp::Kind::Blend)
                continue;
            // Both separators are accepted, and a name without a folder is kept whole: "a/b/x.png"
            // gives "x.png".
            const size_t cut = op.picture.find_last_of("/\\");
            out.push_back({cut == std::string::npos ? op.picture : op.picture.substr(cut + 1),
                           op.dst.TopLeft(), op.src});
        }
        return out;
    }
    std::vector<DrawnPicture> PicturesOf(const std::string& file) const {
        std::vector<DrawnPicture> out;
        for (const auto& p : Pictures())
            if (p.file == file)
                out.push_back(p);
        return out;
    }
    // Gives the first text that matches exactly, or null if none does. The pointer refers to the
    // member found, so the next successful call overwrites what it points to; copy the result to
    // compare two texts.
    const DrawnText* FindText(const std::string& text) const {
        for (const auto& op : ops)
            if (op.kind == platform::DrawOp::Kind::Text && op.text == text) {
                found = {op.text,        op.dst.TopLeft(),        op.style.color,
                         op.style.align, op.style.font.pixelSize, op.style.outlined};
                return &found;
            }
        return nullptr;
    }

    TestPictures pictures;
    ControlHarness ui;
    std::vector<platform::DrawOp> ops;
    // Mutable because the const FindText stores its result here.
    mutable DrawnText found;
};
