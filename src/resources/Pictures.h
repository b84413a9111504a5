// The library's pictures, drawn by code.
#pragma once

#include "ui/Bitmap.h"

namespace quadrell::pictures {

constexpr int IllustrationSide = 105;

/// A monitor with the image area on the left (0), in the centre (1) or on the right (2).
ui::TBitmap DrawPlacement(int Position);

/// Nine numbered frames, with arrows along the rows or down the columns.
ui::TBitmap DrawFrameOrder(bool ByColumn);

/// A button of 23 x 22 pixels with an arrow.
ui::TBitmap DrawArrowGlyph(bool Up);

/// 16 x 256 pixels, from white at the top to black, in bands of the given height.
ui::TBitmap DrawGrayScale(int BandHeight);

/// 7 x 434 pixels, with a tick every 16 rows.
ui::TBitmap Draw50mmScale();

/// A grey disc of the given diameter, in the top left corner of a black square.
ui::TBitmap DrawDisc(int Side, int Diameter);

} // namespace quadrell::pictures
