#include "Turns.h"

TDrawing TurnClockwise(const TDrawing& picture) {
    const int last = picture.Width() - 1;
    TDrawing turned(picture.Height(), picture.Width());
    for (int y = 0; y < turned.Height(); ++y) {
        for (int x = 0; x < turned.Width(); ++x) {
            turned.Set(x, y, picture.At(y, last - x));
        }
    }
    return turned;
}

TDrawing TurnHalf(const TDrawing& picture) {
    return TurnClockwise(TurnClockwise(picture));
}

TDrawing TurnCounterClockwise(const TDrawing& picture) {
    return TurnClockwise(TurnHalf(picture));
}
