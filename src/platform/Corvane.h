// Stands in for Corvane, the library that reads the scanner's image files. This one knows only files
// that start with the raw image-ID block.
#pragma once

#include <array>
#include <cstdint>

namespace quadrell {

constexpr std::size_t QevInfoSize = 256;
using TQevInfo = std::array<std::uint8_t, QevInfoSize>;

/// Fills Block with the first *Size bytes of the file. False, with Block untouched, when the file is
/// shorter or cannot be read. The other four arguments are not used.
bool QevLoad3(void* Block, const wchar_t* Path, TQevInfo* Info, std::int32_t Mode, const std::int32_t* Size,
              std::int32_t* FirstResult, std::int32_t* SecondResult);

} // namespace quadrell
