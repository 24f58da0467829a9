#include "Programs.h"

#include "ToyModel.h"
#include "VirtualKeys.h"

using kit::TPoint;

namespace {

TPoint PointOf(TToyModel::TPlace place) {
    return {static_cast<int>(place.X), static_cast<int>(place.Y)};
}

} // namespace

TProgramUnderTest OurToy(const std::filesystem::path& path, const kit::TLayout& layout) {
    // The tank at its start; half its pixels or more are green.
    const TPoint tank = layout.PanelPlace + PointOf(TToyModel{}.Tank);
    const int tankPixels = layout.TankSize.X * layout.TankSize.Y;
    return {"tanktoy",
            path,
            {tank, layout.TankSize},
            kit::IsGreen,
            (tankPixels + 1) / 2,
            {tank - TPoint{8, 0}, layout.TankSize + TPoint{16, 0}}};
}

TProgramUnderTest BareWindow(std::string label, const std::filesystem::path& path,
                             const kit::TLayout& layout) {
    // The square, all red, where the toy's shot starts.
    const TPoint square = ShotCourse(layout).Start;
    return {std::move(label),
            path,
            {square, layout.ShotSize},
            kit::IsRed,
            layout.ShotSize.X * layout.ShotSize.Y,
            {square - TPoint{16, 8}, layout.ShotSize + TPoint{32, 16}}};
}

TShotCourse ShotCourse(const kit::TLayout& layout) {
    TToyModel model;
    model.KeyDown(VK_RIGHT);
    model.KeyDown(VK_SPACE);
    const TPoint start = layout.PanelPlace + PointOf(model.Shot);
    // The row through the shot's middle, across the panel.
    return {start,
            {{layout.PanelPlace.X, start.Y + layout.ShotSize.Y / 2}, {layout.PanelSize.X, 1}}};
}
