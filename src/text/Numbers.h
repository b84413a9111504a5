// Reading and writing whole numbers, whatever the C library's locale is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrell {

/// Leading blanks, an optional sign and decimal digits; nothing may follow, not even a blank.
std::optional<std::int32_t> ReadDecimal(std::string_view Text);

/// As ReadDecimal, and also hexadecimal digits after "$" or "0x".
std::optional<std::int32_t> ReadInt32(std::string_view Text);
std::optional<std::int64_t> ReadInt64(std::string_view Text);

/// At least MinDigits digits, zero-padded behind any minus sign.
std::string PadDecimal(std::int64_t Value, std::size_t MinDigits);

/// A count of tenths, hundredths and so on, always with a point: -125 with one decimal is "-12.5".
std::string FormatScaled(std::int64_t Value, std::size_t Decimals);

/// Arithmetic on outside values is done in 64 bits and then wrapped by one of these, so it never overflows.
constexpr std::int32_t Low32(std::int64_t Value) {
    return static_cast<std::int32_t>(Value);
}

constexpr std::int16_t Low16(std::int64_t Value) {
    return static_cast<std::int16_t>(Value);
}

} // namespace quadrell
