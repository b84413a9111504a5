/*
 * Draws the library's illustrations, glyphs and scales from filled rectangles and ellipses. Each
 * public function builds a new TBitmap and returns it; those that show a picture on paper start
 * from MakeSheet. Rectangles are given as left, top, width and height. Later fills cover earlier
 * ones, so the order of the calls matters.
 */
#include "resources/Pictures.h"

#include <array>

namespace quadrell::pictures {
namespace {

using namespace ui;

constexpr TColor Paper = 0xFAF6F2;
constexpr TColor Outline = 0xB4A89C;
constexpr TColor Casing = 0x5A4C40;
constexpr TColor Panel = 0xE0D4C8;
constexpr TColor Tile = 0x302820;
constexpr TColor Accent = 0x1C9CF5;

TBitmap MakeSheet(TSize Size) {
    TBitmap Sheet(Size, Outline);
    Sheet.FillRect(TRect{0, 0, Size.Width, Size.Height}.Inflate(-1), Paper);
    return Sheet;
}

void DrawSlice(TBitmap& Picture, const TRect& Frame) {
    Picture.FillRect(Frame, clBlack);
    // The grey ellipse leaves a white ring of one pixel, like a skull around a brain.
    Picture.FillEllipse(Frame.Inflate(-3), clWhite);
    Picture.FillEllipse(Frame.Inflate(-4), MakeGray(0x90));
}

// Digit runs from 1 to 9, as there is no shape for 0.
void DrawDigit(TBitmap& Picture, TPoint Place, int Digit) {
    // Five rows of three dots, an octal digit to a row.
    constexpr std::array<unsigned, 9> Shapes{026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};
    constexpr int Dot = 2;
    // Bit 14 is the top left dot. The 1 is 026227, so its rows are 010, 110, 010, 010 and 111.
    for (int Bit = 0; Bit < 15; ++Bit)
        if ((Shapes[Digit - 1] >> (14 - Bit) & 1) != 0)
            Picture.FillRect({Place.X + Bit % 3 * Dot, Place.Y + Bit / 3 * Dot, Dot, Dot}, clWhite);
}

} // namespace

TBitmap DrawPlacement(int Position) {
    constexpr TRect Screen{8, 19, 89, 55};
    constexpr int FrameSide = 25;
    // Two frames, one pixel between them and two at each edge: 2 + 25 + 1 + 25 + 2 = 55, which is
    // also the height of Screen.
    constexpr int AreaSide = 2 * FrameSide + 5;

    TBitmap Picture = MakeSheet({IllustrationSide, IllustrationSide});
    Picture.FillRect(Screen.Inflate(3), Casing);
    // The stand's neck starts right under the casing, at 19 + 55 + 3 = 77.
    Picture.FillRect({46, 77, 13, 8}, Casing);
    Picture.FillRect({33, 85, 39, 4}, Casing);
    Picture.FillRect(Screen, Panel);
    for (int Left = Screen.Left + 3; Left < Screen.GetRight(); Left += 18)
        for (int Top = Screen.Top + 4; Top < Screen.GetBottom(); Top += 13)
            Picture.FillRect({Left, Top, 11, 8}, Outline); // the host's own buttons

    // Positions 0, 1 and 2 share out the 34 spare pixels, which puts the left edge at 8, 25 or 42.
    const int AreaLeft = Screen.Left + Position * (Screen.Width - AreaSide) / 2;
    Picture.FillRect({AreaLeft, Screen.Top, AreaSide, AreaSide}, Accent);
    for (const int Y : {2, FrameSide + 3})
        for (const int X : {2, FrameSide + 3})
            DrawSlice(Picture, {AreaLeft + X, Screen.Top + Y, FrameSide, FrameSide});
    return Picture;
}

TBitmap DrawFrameOrder(bool ByColumn) {
    constexpr int Margin = 6;
    constexpr int Pitch = 32;
    constexpr int Side = 29;

    TBitmap Picture = MakeSheet({IllustrationSide, IllustrationSide});
    // Drawn for rows. Swapping the axes gives the picture for columns.
    const auto Turn = [&](const TRect& Rect) {
        return ByColumn ? TRect{Rect.Top, Rect.Left, Rect.Height, Rect.Width} : Rect;
    };
    for (int Frame = 0; Frame < 9; ++Frame) {
        const TRect Place = Turn({Margin + Frame % 3 * Pitch, Margin + Frame / 3 * Pitch, Side, Side});
        Picture.FillRect(Place, Tile);
        // Only the tile's corner is turned, so the digits stay upright.
        DrawDigit(Picture, {Place.Left + 4, Place.Top + 4}, Frame + 1);
    }
    for (int Row = 0; Row < 3; ++Row) {
        // Clear of the digit, which ends 14 pixels below the tile's top.
        const int Axis = Margin + Row * Pitch + 21;
        Picture.FillRect(Turn({10, Axis - 1, 80, 3}), Accent);
        // The head narrows from 11 pixels at column 90 to a tip of one at column 95.
        for (int Step = 0; Step < 6; ++Step)
            Picture.FillRect(Turn({95 - Step, Axis - Step, 1, 2 * Step + 1}), Accent);
    }
    return Picture;
}

TBitmap DrawArrowGlyph(bool Up) {
    TBitmap Glyph = MakeSheet({23, 22});
    // The tip is at row 8 for up and row 13 for down, and each step away from it adds a pixel on
    // both sides.
    for (int Step = 0; Step < 6; ++Step)
        Glyph.FillRect({11 - Step, Up ? 8 + Step : 13 - Step, 2 * Step + 1, 1}, Casing);
    return Glyph;
}

TBitmap DrawGrayScale(int BandHeight) {
    constexpr TSize Size{16, 256};
    // BandHeight must give at least two bands, since LastBand is a divisor below. A height of 16
    // gives 16 bands, each 17 levels darker than the one above.
    const int LastBand = Size.Height / BandHeight - 1;
    TBitmap Scale(Size, clBlack);
    for (int Band = 0; Band <= LastBand; ++Band)
        Scale.FillRect({0, Band * BandHeight, Size.Width, BandHeight}, MakeGray(255 - Band * 255 / LastBand));
    return Scale;
}

TBitmap Draw50mmScale() {
    constexpr TSize Size{7, 434};
    TBitmap Scale(Size, clBlack);
    Scale.FillRect({4, 2, 1, Size.Height}, clWhite);
    // Ticks fall on rows 1, 17 and so on to 433, the bottom row.
    for (int Row = 1; Row < Size.Height; Row += 16)
        Scale.FillRect({0, Row, 4, 1}, clWhite);
    return Scale;
}

TBitmap DrawDisc(int Side, int Diameter) {
    TBitmap Picture({Side, Side}, clBlack);
    Picture.FillEllipse({0, 0, Diameter, Diameter}, clGray);
    return Picture;
}

} // namespace quadrell::pictures
