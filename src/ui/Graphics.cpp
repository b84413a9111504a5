#include "ui/Graphics.h"

namespace quadrell::ui {

void TLabel::Paint(TCanvas& Canvas) const {
    const std::optional<TColor> Background = GetColor();
    if (Background)
        Canvas.PaintRect(GetBounds(), *Background);
    TFont Ink = GetFont();
    // The system's grey is made for the dialog's background, and can hardly be read on black.
    if (!IsEnabled())
        Ink.Color = Background ? clSilver : clGrayText;
    Canvas.PaintText(GetBounds(), GetText(), Ink, {Alignment, FocusControl != nullptr});
}

bool TLabel::HandleAccelerator() {
    if (FocusControl)
        FocusControl->SetFocus();
    return FocusControl != nullptr;
}

void TLabel::NoteChange(TAspect Aspect) {
    TGraphicControl::NoteChange(Aspect);
    if (!AutoSize || (Aspect != TAspect::Text && Aspect != TAspect::Look))
        return;
    const TSize Size = GetDesktop().MeasureText(GetText(), GetFont());
    const std::int32_t Left = Alignment == taRight ? Low32(GetBounds().GetRight() - Size.Width) : GetBounds().Left;
    SetBounds({Left, GetBounds().Top, Size.Width, Size.Height});
}

void TShape::Paint(TCanvas& Canvas) const {
    const TRect& Box = GetBounds();
    Canvas.PaintRect({Box.Left, Box.Top, Box.Width, PenWidth}, PenColor);
    Canvas.PaintRect({Box.Left, Box.Top, PenWidth, Box.Height}, PenColor);
    Canvas.PaintRect({Box.Left, Low32(Box.GetBottom() - PenWidth), Box.Width, PenWidth}, PenColor);
    Canvas.PaintRect({Low32(Box.GetRight() - PenWidth), Box.Top, PenWidth, Box.Height}, PenColor);
}

void TBevel::Paint(TCanvas& Canvas) const {
    const TRect& Box = GetBounds();
    Canvas.PaintRect({Box.Left, Box.Top, Box.Width, 1}, clBtnShadow);
    Canvas.PaintRect({Box.Left, Box.Top + 1, Box.Width, 1}, clBtnHighlight);
}

void TImage::SetPicture(TBitmap Value) {
    Picture = std::move(Value);
    NoteChange(TAspect::Look);
}

TSpeedButton::TSpeedButton(TControlInit Init, TBitmap Glyph) : TImage(std::move(Init), std::move(Glyph)) {
    OnMouseUp = [this](TMouseButton Button) {
        if (Button == mbLeft)
            OnClick();
    };
}

} // namespace quadrell::ui
