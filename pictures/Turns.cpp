#include "Turns.h"

TPixels TurnClockwise(const TPixels& picture) {
    const int last = picture.Width() - 1;
    TPixels turned(picture.Height(), picture.Width());
    for (int y = 0; y < turned.Height(); ++y) {
        for (int x = 0; x < turned.Width(); ++x) {
            turned.Set(x, y, picture.At(y, last - x));
        }
    }
    return turned;
}

TPixels TurnHalf(const TPixels& picture) {
    return TurnClockwise(TurnClockwise(picture));
}

TPixels TurnCounterClockwise(const TPixels& picture) {
    return TurnClockwise(TurnHalf(picture));
}
