#include "PaintBuffer.h"

TPaintBuffer::TPaintBuffer(HDC screen, int width, int height)
    : m_dc(CreateCompatibleDC(screen)), m_bitmap(CreateCompatibleBitmap(screen, width, height)),
      m_previous(SelectObject(m_dc, m_bitmap)), m_width(width), m_height(height) {}

TPaintBuffer::~TPaintBuffer() {
    SelectObject(m_dc, m_previous);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

void TPaintBuffer::CopyTo(HDC screen, int left, int top, int width, int height) const {
    BitBlt(screen, left, top, width, height, m_dc, 0, 0, SRCCOPY);
}
