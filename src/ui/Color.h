#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrell::ui {

/// 0x00BBGGRR, or SystemColor plus the index of a Windows system colour.
using TColor = std::uint32_t;

constexpr TColor SystemColor = 0x80000000;

constexpr TColor clBlack = 0x000000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = SystemColor + 5;
constexpr TColor clWindowText = SystemColor + 8;
constexpr TColor clBtnFace = SystemColor + 15;
constexpr TColor clBtnShadow = SystemColor + 16;
constexpr TColor clGrayText = SystemColor + 17;
constexpr TColor clBtnHighlight = SystemColor + 20;

constexpr TColor MakeGray(std::uint8_t Level) {
    return Level * TColor{0x010101};
}

/// The colour's name, such as "clAqua", or else "$" and eight hexadecimal digits.
std::string ColorToString(TColor Color);

/// Takes a name in any letter case, or a whole number.
std::optional<TColor> StringToColor(std::string_view Text);

} // namespace quadrell::ui
