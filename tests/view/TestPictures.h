#pragma once
// Pictures written into a temporary folder for the view tests: solid PNGs of a given size.

#include <string>

#include "platform/graphics/Surface.h"
#include "support/TempFolder.h"

class TestPictures {
public:
    // Writes a w x h opaque picture named name (a relative path; folders must exist).
    std::string Write(const std::string& name,
                      int w,
                      int h,
                      platform::Pixel pixel = 0xFF808080u) const {
        platform::Surface surface(w, h);
        surface.Fill(pixel);
        const std::string path = m_folder / name;
        EXPECT_TRUE(surface.SavePng(path)) << path;
        return path;
    }
    std::string Path(const std::string& name) const { return m_folder / name; }
    const std::string& Folder() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
};
