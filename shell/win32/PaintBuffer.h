#pragma once

#include <windows.h>

// An off-screen bitmap that a paint draws into and then copies to the screen in one go, so that
// no half-drawn picture is ever seen.
class TPaintBuffer {
public:
    TPaintBuffer(HDC screen, int width, int height);
    ~TPaintBuffer();
    TPaintBuffer(const TPaintBuffer&) = delete;
    TPaintBuffer& operator=(const TPaintBuffer&) = delete;

    HDC Dc() const { return m_dc; }
    void CopyTo(HDC screen, int left, int top) const;

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
    int m_width;
    int m_height;
};
