#include "ModelView.h"

#include "VirtualKeys.h"

#include <X11/keysym.h>

namespace {

TPoint PointOf(TToyModel::TPlace place) {
    return {static_cast<int>(place.X), static_cast<int>(place.Y)};
}

} // namespace

TPoint Step(TDirection direction, int length) {
    return PointOf(TToyModel::Moved({0, 0}, direction, length));
}

void KeyDown(TToyModel& model, TKeySym key) {
    constexpr Word noCode = 0xFF;
    model.KeyDown(key == XK_Up      ? VK_UP
                  : key == XK_Right ? VK_RIGHT
                  : key == XK_Down  ? VK_DOWN
                  : key == XK_Left  ? VK_LEFT
                  : key == XK_space ? VK_SPACE
                                    : noCode);
}

TPoint PicturePlace(const TToyModel& model) {
    return PointOf(model.Pictures[model.Shown]);
}

TPoint ShotStart(TToyModel model) {
    model.KeyDown(VK_SPACE);
    return PointOf(model.Shot);
}
