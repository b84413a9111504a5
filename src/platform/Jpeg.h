#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quadrell {

struct TRgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Samples; ///< red, green and blue of each pixel, row by row from the top
};

/// None for data that is damaged, cut short, or claims more than 8,192 pixels a side.
/// A picture that lacks only its end marker loads.
std::optional<TRgbImage> DecodeJpeg(std::string_view Data);

} // namespace quadrell
