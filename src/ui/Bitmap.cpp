/*
 * Keeps a picture as rows of 32-bit pixels and draws plain shapes into it. Colours are swapped
 * between TColor order and pixel order on the way in and out. Ellipses are drawn as one-row
 * rectangles, so FillRect does the clipping for both shapes.
 */
#include "ui/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quadrell::ui {
namespace {

// Its own inverse, so it serves both directions; the top byte is cleared.
std::uint32_t SwapRedAndBlue(std::uint32_t Value) {
    return (Value & 0xFF) << 16 | (Value & 0xFF00) | (Value >> 16 & 0xFF);
}

struct TSpan {
    std::size_t First;
    std::size_t End;
};

/// The source pixels, at least one, that fall to pixel Index of Count.
TSpan GetSourceSpan(std::size_t Index, std::size_t Count, std::size_t SourceCount) {
    // Shrinking 10 pixels to 4 gives pixel 1 the source pixels 2 to 4. Enlarging 2 to 5 gives
    // pixels 0 to 2 the first one; without the minimum of one, some spans would be empty and
    // Average would divide by zero.
    const std::size_t First = Index * SourceCount / Count;
    return {First, std::max(First + 1, (Index + 1) * SourceCount / Count)};
}

std::uint32_t Average(const TRgbImage& Source, TSpan Columns, TSpan Rows) {
    std::array<std::uint32_t, 3> Sums{};
    for (std::size_t Row = Rows.First; Row < Rows.End; ++Row)
        for (std::size_t Column = Columns.First; Column < Columns.End; ++Column)
            for (std::size_t Channel = 0; Channel < Sums.size(); ++Channel)
                Sums[Channel] += Source.Samples[(Row * Source.Width + Column) * Sums.size() + Channel];
    // Samples are three per pixel, red first, with no padding between rows.
    const auto Count = static_cast<std::uint32_t>((Columns.End - Columns.First) * (Rows.End - Rows.First));
    return Sums[0] / Count << 16 | Sums[1] / Count << 8 | Sums[2] / Count;
}

} // namespace

TBitmap::TBitmap(TSize Size, TColor Background)
    : Size(Size), Pixels(static_cast<std::size_t>(Size.Width) * Size.Height, SwapRedAndBlue(Background)) {}

TBitmap::TBitmap(TSize Size, const TRgbImage& Source) : TBitmap(Size, clBlack) {
    auto Pixel = Pixels.begin();
    for (int Y = 0; Y < Size.Height; ++Y) {
        const TSpan Rows = GetSourceSpan(Y, Size.Height, Source.Height);
        for (int X = 0; X < Size.Width; ++X)
            *Pixel++ = Average(Source, GetSourceSpan(X, Size.Width, Source.Width), Rows);
    }
}

TColor TBitmap::GetPixel(TPoint Point) const {
    return SwapRedAndBlue(Pixels.at(Point.Y * Size.Width + Point.X));
}

void TBitmap::FillRect(const TRect& Rect, TColor Color) {
    const std::ptrdiff_t Left = std::clamp(Rect.Left, 0, Size.Width);
    // Clamping to Left keeps the count from going negative when the rectangle lies outside. In a
    // bitmap 10 wide, columns -3 to 3 shrink to 0 to 3.
    const std::ptrdiff_t Right = Low32(std::clamp<std::int64_t>(Rect.GetRight(), Left, Size.Width));
    for (std::ptrdiff_t Y = std::max(Rect.Top, 0); Y < Rect.GetBottom() && Y < Size.Height; ++Y)
        std::fill_n(Pixels.begin() + Y * Size.Width + Left, Right - Left, SwapRedAndBlue(Color));
}

void TBitmap::FillEllipse(const TRect& Box, TColor Color) {
    for (int Row = 0; Row < Box.Height; ++Row) {
        // The middle of the row, scaled to -1 to 1, gives the half width by the circle equation.
        // In a box of 4 by 4, row 0 has Y -0.75 and an inset of 1, row 1 has -0.25 and none, so
        // the rows are 2, 4, 4 and 2 wide.
        const double Y = (2.0 * Row + 1) / Box.Height - 1;
        const auto Inset = static_cast<int>(std::lround(Box.Width * (1 - std::sqrt(1 - Y * Y)) / 2));
        FillRect({Box.Left + Inset, Box.Top + Row, Box.Width - 2 * Inset, 1}, Color);
    }
}

} // namespace quadrell::ui
