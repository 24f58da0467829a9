#pragma once

#include <windows.h>

// An off-screen bitmap that a paint draws into and then copies to the screen in one go, so that
// no half-drawn picture is ever seen. One is kept for the window's paints, as large as the largest
// area painted so far.
class TPaintBuffer {
public:
    TPaintBuffer(HDC screen, int width, int height);
    ~TPaintBuffer();
    TPaintBuffer(const TPaintBuffer&) = delete;
    TPaintBuffer& operator=(const TPaintBuffer&) = delete;

    HDC Dc() const { return m_dc; }
    bool Holds(int width, int height) const { return width <= m_width && height <= m_height; }
    // Copies its top-left width x height to the screen's left, top.
    void CopyTo(HDC screen, int left, int top, int width, int height) const;

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
    int m_width;
    int m_height;
};
