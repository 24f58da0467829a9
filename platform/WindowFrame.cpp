#include "WindowFrame.h"

#include <algorithm>

TSize ClientSizeInFrame(TSize outer, const TFrameMargins& frame) {
    return {std::max<std::int64_t>(0, outer.Width - frame.Left - frame.Right),
            std::max<std::int64_t>(0, outer.Height - frame.Top - frame.Bottom)};
}
