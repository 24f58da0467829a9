#include "Turns.h"

Image turnClockwise(const Image& picture) {
    const int last = picture.width() - 1;
    Image turned(picture.height(), picture.width());
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            turned.set(x, y, picture.at(y, last - x));
        }
    }
    return turned;
}

Image turnHalf(const Image& picture) {
    return turnClockwise(turnClockwise(picture));
}

Image turnCounterClockwise(const Image& picture) {
    return turnClockwise(turnHalf(picture));
}
