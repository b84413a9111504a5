#pragma once

#include "ui/Control.h"

namespace quadrell::ui {

class TPanel : public TWinControl {
public:
    explicit TPanel(TControlInit Init) : TWinControl(std::move(Init)) {}
};

/// A panel with a frame, and its text as the caption.
class TGroupBox : public TPanel {
public:
    using TPanel::TPanel;
};

/// A bordered view onto a larger area, with scroll bars where that does not fit.
/// Its children's bounds are in that area's coordinates.
class TScrollBox : public TPanel {
public:
    using TPanel::TPanel;

    static constexpr int LineStep = 16;

    TSize GetRange() const { return Range; }
    void SetRange(TSize Value);

    /// The part of the area that shows at once. The window reports it, since scroll bars take from it.
    TSize GetViewSize() const { return ViewSize; }
    void SetViewSize(TSize Value);

    TPoint GetPosition() const { return Position; }
    /// Held to the range.
    void ScrollTo(TPoint Point);
    void ScrollBy(int X, int Y) { ScrollTo({Position.X + X, Position.Y + Y}); }
    /// Leaves the position alone if some of Inner shows already.
    void ScrollInView(const TControl& Inner);

    bool HandleKey(int Key, TShiftState Shift) override;

private:
    TSize Range;
    TSize ViewSize = GetBounds().Inflate(-1).GetSize();
    TPoint Position;
};

} // namespace quadrell::ui
