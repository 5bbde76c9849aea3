#pragma once
// CCartSprite: the frame strip of one animation: one picture whose frames lie side by side.

#include <string>

#include "platform/graphics/SkinImage.h"

class CCartSprite {
public:
    explicit CCartSprite(int id) : m_nID(id) {}

    // Nothing for an empty path or a frame count below 1; otherwise the picture is replaced
    // and split into `frames` frames (width / frames each, integer division).
    void Load(const std::string& path, int frames);
    // Releases the picture; returns true.
    bool Unload();
    bool IsEmpty() const { return m_Image.IsNull(); }

    int GetID() const { return m_nID; }
    int GetFrameWidth() const { return m_nFrameWidth; }
    int GetFrameHeight() const { return m_nFrameHeight; }
    const CSkinImage& GetImage() const { return m_Image; }

private:
    int m_nID;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    CSkinImage m_Image;
};
