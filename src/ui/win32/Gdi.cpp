#include "ui/win32/Gdi.h"

#include <algorithm>
#include <array>

namespace quadrell::ui::win32 {
namespace {

// Sizes and texts come from files. Beyond these limits nothing more would show, and GDI would take its time.
constexpr std::int64_t MaxCoordinate = 1 << 20;
constexpr std::int32_t MaxFontHeight = 1024;
constexpr std::size_t MaxTextLength = 2048;

int GetDrawnLength(std::wstring_view Text) {
    return static_cast<int>(std::min(Text.size(), MaxTextLength));
}

} // namespace

COLORREF ToColorRef(TColor Color) {
    return (Color & SystemColor) != 0 ? GetSysColor(static_cast<int>(Color & 0xFF)) : Color & 0xFFFFFF;
}

RECT ToRect(const TRect& Rect) {
    const auto Hold = [](std::int64_t Value) { return Low32(std::clamp(Value, -MaxCoordinate, MaxCoordinate)); };
    return {Hold(Rect.Left), Hold(Rect.Top), Hold(Rect.GetRight()), Hold(Rect.GetBottom())};
}

TRect FromRect(const RECT& Rect) {
    return {Rect.left, Rect.top, Rect.right - Rect.left, Rect.bottom - Rect.top};
}

LOGFONTW ToLogFont(const TFont& Font) {
    LOGFONTW Logical{};
    Logical.lfHeight = std::clamp(Font.Height, -MaxFontHeight, MaxFontHeight);
    Logical.lfWeight = (Font.Style & fsBold) != 0 ? FW_BOLD : FW_NORMAL;
    Logical.lfItalic = (Font.Style & fsItalic) != 0;
    Logical.lfUnderline = (Font.Style & fsUnderline) != 0;
    Logical.lfStrikeOut = (Font.Style & fsStrikeOut) != 0;
    Logical.lfCharSet = Font.Charset;
    Font.Name.copy(Logical.lfFaceName, LF_FACESIZE - 1);
    return Logical;
}

TFont FromLogFont(const LOGFONTW& Logical, TColor Color) {
    const int Style = (Logical.lfWeight >= FW_BOLD ? fsBold : 0) | (Logical.lfItalic ? fsItalic : 0) |
                      (Logical.lfUnderline ? fsUnderline : 0) | (Logical.lfStrikeOut ? fsStrikeOut : 0);
    return {Logical.lfFaceName, Logical.lfHeight, Color, static_cast<std::uint8_t>(Style), Logical.lfCharSet};
}

TFontHandle MakeFont(const TFont& Font) {
    const LOGFONTW Logical = ToLogFont(Font);
    return TFontHandle(Require(CreateFontIndirectW(&Logical)));
}

void TGdiCanvas::SelectFont(const TFont& Font) {
    if (SelectedHandle && Font == SelectedFont)
        return;
    SelectedFont = Font;
    TFontHandle Handle = MakeFont(Font);
    SelectObject(Dc, Handle.get());
    SelectedHandle = std::move(Handle);
}

TSize TGdiCanvas::MeasureText(std::wstring_view Text, const TFont& Font) {
    SelectFont(Font);
    // An empty text is as wide and as high as a blank, so that its label can still be seen and pressed.
    const std::wstring_view Measured = Text.empty() ? L" " : Text;
    SIZE Size{};
    GetTextExtentPoint32W(Dc, Measured.data(), GetDrawnLength(Measured), &Size);
    return {Size.cx, Size.cy};
}

void TGdiCanvas::PaintRect(const TRect& Rect, TColor Color) {
    const RECT Area = ToRect(Rect);
    SetDCBrushColor(Dc, ToColorRef(Color));
    FillRect(Dc, &Area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void TGdiCanvas::PaintText(const TRect& Rect, std::wstring_view Text, const TFont& Font, TTextStyle Style) {
    constexpr std::array<UINT, 3> Alignments{DT_LEFT, DT_CENTER, DT_RIGHT};
    SelectFont(Font);
    SetTextColor(Dc, ToColorRef(Font.Color));
    SetBkMode(Dc, TRANSPARENT);
    RECT Area = ToRect(Rect);
    DrawTextW(Dc, Text.data(), GetDrawnLength(Text), &Area,
              DT_SINGLELINE | DT_VCENTER | Alignments[Style.Alignment] | (Style.ShowsAccelerator ? 0 : DT_NOPREFIX));
}

void TGdiCanvas::PaintBitmap(const TRect& Rect, const TBitmap& Bitmap) {
    const auto [Width, Height] = Bitmap.GetSize();
    BITMAPINFO Format{};
    Format.bmiHeader.biSize = sizeof Format.bmiHeader;
    Format.bmiHeader.biWidth = Width;
    Format.bmiHeader.biHeight = -std::min(Height, Rect.Height); // top-down, and only the rows that show
    Format.bmiHeader.biPlanes = 1;
    Format.bmiHeader.biBitCount = 32;
    const int Rows = -Format.bmiHeader.biHeight;
    SetDIBitsToDevice(Dc, Rect.Left, Rect.Top, std::min(Width, Rect.Width), Rows, 0, 0, 0, Rows,
                      Bitmap.GetPixels().data(), &Format, DIB_RGB_COLORS);
}

void TGdiCanvas::PaintIcon(const TRect& Rect, TIcon Icon) {
    const std::array Icons{IDI_INFORMATION, IDI_QUESTION, IDI_WARNING, IDI_ERROR}; // by TIcon
    DrawIconEx(Dc, Rect.Left, Rect.Top, LoadIconW(nullptr, Icons[static_cast<int>(Icon)]), Rect.Width, Rect.Height, 0,
               nullptr, DI_NORMAL);
}

void TGdiCanvas::PaintFocus(const TRect& Rect) const {
    const RECT Area = ToRect(Rect);
    SetTextColor(Dc, clBlack); // the dotted pattern takes these two colours
    SetBkColor(Dc, clWhite);
    DrawFocusRect(Dc, &Area);
}

} // namespace quadrell::ui::win32
