// The controls that have no window.
#pragma once

#include "ui/Control.h"

namespace quadrell::ui {

/// One line of text. It covers what lies beneath it only if it has a colour.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TControlInit Init, TAlignment Alignment = taLeft)
        : TGraphicControl(std::move(Init)), Alignment(Alignment) {}

    /// Gets the focus by the label's accelerator. Without one, "&" is an ordinary character.
    TControl* FocusControl = nullptr;

    TAlignment GetAlignment() const { return Alignment; }
    void SetAlignment(TAlignment Value) { Change(Alignment, Value, TAspect::Look); }

    /// While on, the label is as large as its text. It keeps its left edge or, if right-aligned, its right edge.
    void SetAutoSize(bool Value) { Change(AutoSize, Value, TAspect::Look); }

    void Paint(TCanvas& Canvas) const override;
    bool HandleAccelerator() override;

protected:
    void NoteChange(TAspect Aspect) override;

private:
    TAlignment Alignment;
    bool AutoSize = false;
};

/// A rectangular frame. Its inside is not painted, but takes the mouse.
class TShape : public TGraphicControl {
public:
    TShape(TControlInit Init, TColor PenColor, int PenWidth)
        : TGraphicControl(std::move(Init)), PenColor(PenColor), PenWidth(PenWidth) {}

    void Paint(TCanvas& Canvas) const override;

private:
    TColor PenColor;
    int PenWidth;
};

/// An etched horizontal line.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TControlInit Init) : TGraphicControl(std::move(Init)) {}

    void Paint(TCanvas& Canvas) const override;
};

/// A picture at its own size, clipped to the bounds.
class TImage : public TGraphicControl {
public:
    explicit TImage(TControlInit Init, TBitmap Picture = {})
        : TGraphicControl(std::move(Init)), Picture(std::move(Picture)) {}

    const TBitmap& GetPicture() const { return Picture; }
    void SetPicture(TBitmap Value);

    void Paint(TCanvas& Canvas) const override { Canvas.PaintBitmap(GetBounds(), Picture); }

private:
    TBitmap Picture;
};

/// A glyph that can be clicked and never takes the focus.
class TSpeedButton : public TImage {
public:
    TSpeedButton(TControlInit Init, TBitmap Glyph);

    TEvent<> OnClick;
};

/// One of the system's message icons.
class TIconImage : public TGraphicControl {
public:
    TIconImage(TControlInit Init, TIcon Icon) : TGraphicControl(std::move(Init)), Icon(Icon) {}

    void Paint(TCanvas& Canvas) const override { Canvas.PaintIcon(GetBounds(), Icon); }

private:
    TIcon Icon;
};

} // namespace quadrell::ui
