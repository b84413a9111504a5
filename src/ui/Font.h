#pragma once

#include "ui/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quadrell::ui {

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

constexpr std::uint8_t DefaultCharset = 1;
constexpr std::uint8_t ShiftJisCharset = 128;

constexpr const wchar_t* FixedFontName = L"ＭＳ ゴシック";
constexpr const wchar_t* DialogFontName = L"ＭＳ Ｐゴシック";

/// By default, the font of the dialogs.
struct TFont {
    std::wstring Name = DialogFontName;
    std::int32_t Height = -12; ///< in pixels; negative for the height of the characters, as Windows has it
    TColor Color = clWindowText;
    std::uint8_t Style = 0; ///< a sum of TFontStyle
    std::uint8_t Charset = ShiftJisCharset;

    friend bool operator==(const TFont&, const TFont&) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the implied "< 0" for a pointer comparison
    friend auto operator<=>(const TFont&, const TFont&) = default;
};

/// Truncates: 11 points at 96 pixels per inch give -14.
std::int32_t PointsToHeight(std::int32_t Points, int PixelsPerInch);

/// Rounds, halves away from zero: -14 at 96 pixels per inch gives 11 points.
std::int32_t HeightToPoints(std::int32_t Height, int PixelsPerInch);

/// Names such as "SHIFTJIS_CHARSET". A set without a name, and a name without a set, count as the default set.
std::string_view CharsetToString(std::uint8_t Charset);
std::uint8_t StringToCharset(std::string_view Text);

} // namespace quadrell::ui
