#include "Programs.h"

#include "ScreenPixels.h"

TProgramUnderTest OurToy(const QString& path) {
    // The tank, 25 x 25 at (104, 48) on the panel at (48, 24); half its pixels or more are green.
    return {"tanktoy",
            path,
            QRect(48 + 104, 24 + 48, 25, 25),
            TScreenPixels::IsGreen,
            313,
            QRect(48 + 96, 24 + 48, 41, 25)};
}

TProgramUnderTest BareQtWindow(const QString& path) {
    // The 9 x 9 square, all red, where the toy's shot starts.
    return {"bare Qt window",     path, QRect(ShotStartLeft, 24 + 60, 9, 9),
            TScreenPixels::IsRed, 81,   QRect(ShotStartLeft - 16, 24 + 52, 41, 25)};
}
