#pragma once

#include "ui/Color.h"

#include <array>
#include <vector>

namespace quadrell {

struct TColorCaps {
    ui::TColor ColorValue;
    std::wstring_view ColorIdent; ///< as the colour box lists it
    std::wstring_view ColorCaption;
};

constexpr std::array<TColorCaps, 20> PenColorCaps{{
    {0x000000, L"clBlack", L"黒"},
    {0x000080, L"clMaroon", L"茶色"},
    {0x008000, L"clGreen", L"緑"},
    {0x008080, L"clOlive", L"オリーブ"},
    {0x800000, L"clNavy", L"紺"},
    {0x800080, L"clPurple", L"紫"},
    {0x808000, L"clTeal", L"青緑"},
    {0x808080, L"clGray", L"暗い灰色"},
    {0xC0C0C0, L"clSilver", L"銀色"},
    {0x0000FF, L"clRed", L"赤"},
    {0x00FF00, L"clLime", L"ライム"},
    {0x00FFFF, L"clYellow", L"黄色"},
    {0xFF0000, L"clBlue", L"青"},
    {0xFF00FF, L"clFuchsia", L"赤紫"},
    {0xFFFF00, L"clAqua", L"水色"},
    {0xFFFFFF, L"clWhite", L"白"},
    {0xC0DCC0, L"clMoneyGreen", L"Money Green"},
    {0xF0CAA6, L"clSkyBlue", L"空色"},
    {0xF0FBFF, L"clCream", L"クリーム"},
    {0xA4A0A0, L"clMedGray", L"明るい灰色"},
}};

inline std::vector<ui::TColor> ListPenColors() {
    std::vector<ui::TColor> Colors;
    Colors.reserve(PenColorCaps.size());
    for (const TColorCaps& Caps : PenColorCaps)
        Colors.push_back(Caps.ColorValue);
    return Colors;
}

} // namespace quadrell
