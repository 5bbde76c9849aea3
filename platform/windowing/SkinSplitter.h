#pragma once
// CSkinSplitter: the frame's splitter. Our frame has no splitter button, so showing or hiding it
// does nothing.

class CSkinSplitter {
public:
    void ShowButton(bool /*show*/) {}
};
