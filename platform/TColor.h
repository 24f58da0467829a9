#pragma once

// The colours the toy's design uses: all three come from the desktop's colour scheme, so the
// window system resolves them when it draws.
enum class TColor { clBtnFace, clBtnHighlight, clBtnShadow };
