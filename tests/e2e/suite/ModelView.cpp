#include "ModelView.h"

#include "VirtualKeys.h"

namespace {

TPoint PointOf(TToyModel::TPlace place) {
    return {static_cast<int>(place.X), static_cast<int>(place.Y)};
}

} // namespace

TPoint Step(TDirection direction, int length) {
    return PointOf(TToyModel::Moved({0, 0}, direction, length));
}

void KeyDown(TToyModel& model, TKey key) {
    constexpr Word noCode = 0xFF;
    model.KeyDown(key == TKey::Up      ? VK_UP
                  : key == TKey::Right ? VK_RIGHT
                  : key == TKey::Down  ? VK_DOWN
                  : key == TKey::Left  ? VK_LEFT
                  : key == TKey::Space ? VK_SPACE
                                       : noCode);
}

TPoint PicturePlace(const TToyModel& model) {
    return PointOf(model.Pictures[model.Shown]);
}

TPoint ShotStart(TToyModel model) {
    model.KeyDown(VK_SPACE);
    return PointOf(model.Shot);
}
