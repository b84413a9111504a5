#include "ui/Font.h"

#include "text/Cp932.h"
#include "text/Numbers.h"

#include <algorithm>
#include <array>

namespace quadrell::ui {
namespace {

constexpr std::int64_t PointsPerInch = 72;

struct TCharsetName {
    std::string_view Name;
    std::uint8_t Charset;
};

constexpr std::array<TCharsetName, 18> CharsetNames{{
    {"DEFAULT_CHARSET", 1},
    {"ANSI_CHARSET", 0},
    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},
    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};

} // namespace

std::int32_t PointsToHeight(std::int32_t Points, int PixelsPerInch) {
    return Low32(-std::int64_t{Points} * PixelsPerInch / PointsPerInch);
}

std::int32_t HeightToPoints(std::int32_t Height, int PixelsPerInch) {
    const std::int64_t Scaled = -PointsPerInch * Height;
    return Low32((Scaled + (Scaled < 0 ? -PixelsPerInch : PixelsPerInch) / 2) / PixelsPerInch);
}

std::string_view CharsetToString(std::uint8_t Charset) {
    const auto* Found = std::ranges::find(CharsetNames, Charset, &TCharsetName::Charset);
    return (Found != CharsetNames.end() ? *Found : CharsetNames.front()).Name;
}

std::uint8_t StringToCharset(std::string_view Text) {
    const auto* Found = std::ranges::find(CharsetNames, ToUpper(Text), &TCharsetName::Name);
    return Found != CharsetNames.end() ? Found->Charset : DefaultCharset;
}

} // namespace quadrell::ui
