#pragma once
// CCardResource: the card pictures the older hand control (CCardCtrl) draws from, one set for
// the process. Its load step loads nothing, so a control draws no card until a picture is put
// in (Picture(i).LoadFromFile); Release destroys the five pictures.

#include <array>

#include "platform/graphics/SkinImage.h"

class CCardResource {
public:
    // The pictures by use.
    enum Kind { kBigCards = 0, kSmallCards = 1, kBigBack = 2, kSmallBack = 3, kMask = 4, kCount };

    // The set of the process, made on first use.
    static CCardResource& Process();

    // Nothing to load: the pictures stay as they are. Returns true.
    bool Load() { return true; }
    void Release();

    CSkinImage& Picture(Kind kind) { return m_Pictures[kind]; }
    const CSkinImage& Picture(Kind kind) const { return m_Pictures[kind]; }

private:
    CCardResource() = default;

    std::array<CSkinImage, kCount> m_Pictures;
};
