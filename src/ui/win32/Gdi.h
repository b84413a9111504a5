#pragma once

#include "platform/win32/Handle.h"
#include "ui/Desktop.h"

namespace quadrell::ui::win32 {

COLORREF ToColorRef(TColor Color);

/// Coordinates are held to a range in which GDI's arithmetic is safe.
RECT ToRect(const TRect& Rect);
TRect FromRect(const RECT& Rect);

LOGFONTW ToLogFont(const TFont& Font);
TFont FromLogFont(const LOGFONTW& Logical, TColor Color);
TFontHandle MakeFont(const TFont& Font);

/// Leaves the device context as it found it.
class TGdiCanvas : public TCanvas {
public:
    explicit TGdiCanvas(HDC Dc) : Dc(Dc), SavedState(SaveDC(Dc)) {}
    TGdiCanvas(const TGdiCanvas&) = delete;
    TGdiCanvas& operator=(const TGdiCanvas&) = delete;
    ~TGdiCanvas() override { RestoreDC(Dc, SavedState); }

    HDC GetDc() const { return Dc; }
    TSize MeasureText(std::wstring_view Text, const TFont& Font);

    void PaintRect(const TRect& Rect, TColor Color) override;
    void PaintText(const TRect& Rect, std::wstring_view Text, const TFont& Font, TTextStyle Style) override;
    void PaintBitmap(const TRect& Rect, const TBitmap& Bitmap) override;
    void PaintIcon(const TRect& Rect, TIcon Icon) override;
    void PaintFocus(const TRect& Rect) const;

private:
    void SelectFont(const TFont& Font);

    HDC Dc;
    int SavedState;
    TFont SelectedFont;
    TFontHandle SelectedHandle; // one at a time, however many fonts a definition names
};

} // namespace quadrell::ui::win32
