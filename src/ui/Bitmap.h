#pragma once

#include "platform/Jpeg.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

#include <vector>

namespace quadrell::ui {

/// A picture in memory. It takes plain colours only, and ignores drawing outside its area.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(TSize Size, TColor Background);

    /// Source stretched over Size; where it shrinks, pixels are averaged.
    TBitmap(TSize Size, const TRgbImage& Source);

    TSize GetSize() const { return Size; }
    TColor GetPixel(TPoint Point) const;

    /// 0x00RRGGBB, row by row from the top, as a Windows DIB has them.
    const std::vector<std::uint32_t>& GetPixels() const { return Pixels; }

    void FillRect(const TRect& Rect, TColor Color);
    void FillEllipse(const TRect& Box, TColor Color);

private:
    TSize Size;
    std::vector<std::uint32_t> Pixels;
};

} // namespace quadrell::ui
