/*
 * Keeps a scroll box's position within its range. Changes of range, view size or position, and the
 * keys as well, all go through ScrollTo, which does the clamping.
 */
#include "ui/Containers.h"

#include <algorithm>

namespace quadrell::ui {

void TScrollBox::SetRange(TSize Value) {
    Change(Range, Value, TAspect::Items);
    ScrollTo(Position);
}

void TScrollBox::SetViewSize(TSize Value) {
    ViewSize = Value;
    ScrollTo(Position);
}

void TScrollBox::ScrollTo(TPoint Point) {
    // A view larger than the range gives a negative overhang. Raising that to 0 keeps the limits
    // of std::clamp in order and pins the position at 0. A range of 300 with a view of 100 allows
    // 0 to 200.
    const auto Hold = [](int Value, int Overhang) { return std::clamp(Value, 0, std::max(Overhang, 0)); };
    Change(Position, {Hold(Point.X, Range.Width - ViewSize.Width), Hold(Point.Y, Range.Height - ViewSize.Height)},
           TAspect::Value);
}

void TScrollBox::ScrollInView(const TControl& Inner) {
    TRect Place = Inner.GetBounds();
    // Adds up the offsets of the parents between Inner and this box. Inner must lie inside the
    // box, or the walk would run past the topmost parent.
    for (const TControl* Outer = Inner.GetParent(); Outer != this; Outer = Outer->GetParent()) {
        Place.Left = Low32(std::int64_t{Place.Left} + Outer->GetBounds().Left);
        Place.Top = Low32(std::int64_t{Place.Top} + Outer->GetBounds().Top);
    }
    if (!Place.Intersects({Position.X, Position.Y, ViewSize.Width, ViewSize.Height}))
        ScrollTo({Place.Left, Place.Top});
}

bool TScrollBox::HandleKey(int Key, TShiftState Shift) {
    if (Shift != 0)
        return false;
    if (Key == vkLeft || Key == vkRight)
        ScrollBy(Key == vkLeft ? -LineStep : LineStep, 0);
    else if (Key == vkUp || Key == vkDown)
        ScrollBy(0, Key == vkUp ? -LineStep : LineStep);
    else if (Key == vkPrior || Key == vkNext)
        ScrollBy(0, Key == vkPrior ? -ViewSize.Height : ViewSize.Height);
    else
        return false;
    return true;
}

} // namespace quadrell::ui
