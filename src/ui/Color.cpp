/*
 * Converts colours to text and back through one table of names, which both directions search from
 * the top. A colour that the table lacks is written as "$" and hexadecimal digits, and text that
 * matches no name is tried as a number. Text that is neither gives no colour rather than a
 * default.
 */
#include "ui/Color.h"

#include "text/Cp932.h"
#include "text/Numbers.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quadrell::ui {
namespace {

struct TColorName {
    std::string_view Name;
    TColor Color;
};

// The size must equal the number of rows, since a spare one would be a nameless black. System
// index 25 has no row, so SystemColor + 25 is written as "$80000019".
constexpr std::array<TColorName, 52> ColorNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", SystemColor + 0},
    {"clBackground", SystemColor + 1},
    {"clActiveCaption", SystemColor + 2},
    {"clInactiveCaption", SystemColor + 3},
    {"clMenu", SystemColor + 4},
    {"clWindow", SystemColor + 5},
    {"clWindowFrame", SystemColor + 6},
    {"clMenuText", SystemColor + 7},
    {"clWindowText", SystemColor + 8},
    {"clCaptionText", SystemColor + 9},
    {"clActiveBorder", SystemColor + 10},
    {"clInactiveBorder", SystemColor + 11},
    {"clAppWorkSpace", SystemColor + 12},
    {"clHighlight", SystemColor + 13},
    {"clHighlightText", SystemColor + 14},
    {"clBtnFace", SystemColor + 15},
    {"clBtnShadow", SystemColor + 16},
    {"clGrayText", SystemColor + 17},
    {"clBtnText", SystemColor + 18},
    {"clInactiveCaptionText", SystemColor + 19},
    {"clBtnHighlight", SystemColor + 20},
    {"cl3DDkShadow", SystemColor + 21},
    {"cl3DLight", SystemColor + 22},
    {"clInfoText", SystemColor + 23},
    {"clInfoBk", SystemColor + 24},
    {"clHotLight", SystemColor + 26},
    {"clGradientActiveCaption", SystemColor + 27},
    {"clGradientInactiveCaption", SystemColor + 28},
    {"clMenuHighlight", SystemColor + 29},
    {"clMenuBar", SystemColor + 30},
}};

} // namespace

std::string ColorToString(TColor Color) {
    if (const auto* Found = std::ranges::find(ColorNames, Color, &TColorName::Color); Found != ColorNames.end())
        return std::string(Found->Name);
    std::string Text = "$";
    // Takes four bits at a time from the top down, which keeps leading zeros: 0x123456 gives
    // "$00123456".
    for (int Shift = 28; Shift >= 0; Shift -= 4)
        Text += "0123456789ABCDEF"[(Color >> Shift) & 0xF];
    return Text;
}

std::optional<TColor> StringToColor(std::string_view Text) {
    for (const TColorName& Entry : ColorNames)
        if (ToUpper(Entry.Name) == ToUpper(Text))
            return Entry.Color;
    const auto Number = ReadInt64(Text);
    // The limits admit both the signed and the unsigned spelling of 32 bits. The cast then wraps
    // negatives: -2147483633 becomes 0x8000000F, which is clBtnFace, and -1 becomes 0xFFFFFFFF.
    if (!Number || *Number < std::numeric_limits<std::int32_t>::min() || *Number > std::numeric_limits<TColor>::max())
        return std::nullopt;
    return static_cast<TColor>(*Number);
}

} // namespace quadrell::ui
