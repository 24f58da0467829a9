#include "PanelView.h"

namespace kit {

std::optional<TTankSighting> FindTank(const TPixels& panel, const TPictures& pictures) {
    for (TDirection facing : {TToyModel::Up, TToyModel::Right, TToyModel::Down, TToyModel::Left})
        if (const auto place = FindOnly(panel, pictures.Tank(facing), IsGreen))
            return TTankSighting{facing, *place};
    return std::nullopt;
}

TOutcome TankShown(const TPixels& panel, const TPictures& pictures, TDirection facing,
                   TPoint place) {
    const auto seen = FindTank(panel, pictures);
    if (seen && seen->Facing == facing && seen->Place == place)
        return TOutcome::Passed();
    TOutcome failure = TOutcome::Failed();
    failure << "expected the tank picture " << TPictures::NameOf(facing) << " at panel " << place
            << " and nothing else green; saw ";
    if (seen)
        return failure << TPictures::NameOf(seen->Facing) << " at " << seen->Place;
    return failure << "no tank picture whole: " << Survey(panel, IsGreen).Describe("green") << ", "
                   << Differing(panel, pictures.Tank(facing), place) << " of 625 pixels at "
                   << place << " differing from the picture";
}

std::optional<TPoint> FindShot(const TPixels& panel, const TPictures& pictures) {
    return FindOnly(panel, pictures.Shot(), IsRed);
}

std::string DescribeRed(const TPixels& panel) {
    return Survey(panel, IsRed).Describe("red");
}

TOutcome Bevelled(const TPixels& panel) {
    const int w = panel.Width();
    const int h = panel.Height();
    const TRgb face = panel.At(1, 1);
    int notLighter = 0;
    int notDarker = 0;
    int notFace = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int brightness = Brightness(panel.At(x, y));
            // The two corners where a light edge meets a dark one may be either.
            if ((x == w - 1 && y == 0) || (x == 0 && y == h - 1))
                continue;
            if (x == 0 || y == 0)
                notLighter += brightness <= Brightness(face);
            else if (x == w - 1 || y == h - 1)
                notDarker += brightness >= Brightness(face);
            else if (x == 1 || y == 1 || x == w - 2 || y == h - 2)
                notFace += panel.At(x, y) != face;
        }
    }
    if (notLighter == 0 && notDarker == 0 && notFace == 0)
        return TOutcome::Passed() << "face brightness " << Brightness(face);
    return TOutcome::Failed()
           << "expected a raised bevel one pixel wide around the panel (face brightness "
           << Brightness(face) << "); saw " << notLighter
           << " pixel(s) of the top and left edges not lighter, " << notDarker
           << " of the right and bottom edges not darker, " << notFace
           << " just inside the edges not the face";
}

TOutcome Blank(const TPixels& panel) {
    if (auto bevel = Bevelled(panel); !bevel)
        return bevel;
    const TRgb face = panel.At(1, 1);
    int differing = 0;
    TPoint first{-1, -1};
    for (int y = 1; y < panel.Height() - 1; ++y) {
        for (int x = 1; x < panel.Width() - 1; ++x) {
            if (panel.At(x, y) == face)
                continue;
            if (differing++ == 0)
                first = {x, y};
        }
    }
    if (differing == 0)
        return TOutcome::Passed();
    return TOutcome::Failed() << "expected nothing drawn on the panel; saw " << differing
                              << " pixel(s) inside the bevel not the face colour, the first at "
                              << first << "; " << Survey(panel, IsGreen).Describe("green") << ", "
                              << DescribeRed(panel);
}

} // namespace kit
