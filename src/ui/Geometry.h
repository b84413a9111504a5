#pragma once

#include "text/Numbers.h"

#include <cstdint>

namespace quadrell::ui {

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    friend bool operator==(const TSize&, const TSize&) = default;
};

/// Bounds may come from a file, so the far edges are computed in 64 bits.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    std::int64_t GetRight() const { return std::int64_t{Left} + Width; }
    std::int64_t GetBottom() const { return std::int64_t{Top} + Height; }
    TSize GetSize() const { return {Width, Height}; }
    TPoint GetCenter() const { return {Low32((Left + GetRight()) / 2), Low32((Top + GetBottom()) / 2)}; }

    bool Intersects(const TRect& Other) const {
        return Width > 0 && Height > 0 && Other.Width > 0 && Other.Height > 0 && Left < Other.GetRight() &&
               Other.Left < GetRight() && Top < Other.GetBottom() && Other.Top < GetBottom();
    }

    bool Contains(TPoint Point) const { return Intersects({Point.X, Point.Y, 1, 1}); }

    TRect Inflate(std::int64_t Margin) const {
        return {Low32(Left - Margin), Low32(Top - Margin), Low32(Width + 2 * Margin), Low32(Height + 2 * Margin)};
    }

    friend bool operator==(const TRect&, const TRect&) = default;
};

} // namespace quadrell::ui
