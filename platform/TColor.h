#pragma once

// The colours the toy's design uses: all three come from the desktop's colour scheme, so the
// window system resolves them when it draws.
enum class TColor { clBtnFace, clBtnHighlight, clBtnShadow };

// The three as a window system names them (a system colour's index, a palette's role, a pixel),
// each by the colour it stands for.
template <class T> struct TButtonColours {
    T Face{};
    T Highlight{};
    T Shadow{};

    constexpr const T& Of(TColor color) const {
        switch (color) {
        case TColor::clBtnHighlight:
            return Highlight;
        case TColor::clBtnShadow:
            return Shadow;
        case TColor::clBtnFace:
            break;
        }
        return Face;
    }
};
