/*
 * Adds scroll bars to a panel's window and keeps them in step with the control. Scroll messages
 * only ask the control to move by a distance; the bars and child windows are moved when Mirror
 * gets TAspect::Value. MirrorRange has to run before page steps mean anything, as it gives the
 * control its view size.
 */
#include "ui/win32/PanelPeer.h"
#include "ui/win32/Peers.h"

namespace quadrell::ui::win32 {
namespace {

class TScrollBoxPeer : public TPanelPeer {
public:
    explicit TScrollBoxPeer(TScrollBox& ScrollBox) : TPanelPeer(ScrollBox, WS_BORDER), ScrollBox(ScrollBox) {}

    void Mirror(TAspect Aspect) override {
        TPanelPeer::Mirror(Aspect);
        if (Aspect == TAspect::Items)
            MirrorRange();
        if (Aspect == TAspect::Value)
            MirrorPosition();
    }

private:
    void MirrorRange() {
        const TSize Range = ScrollBox.GetRange();
        // Takes off the border that WS_BORDER draws on each side.
        TSize View = ScrollBox.GetBounds().Inflate(-1).GetSize();
        // One direction that does not fit costs the space of both bars. With bars of 17, a view of
        // 98 by 98 becomes 81 by 81, and content 90 wide then needs the horizontal bar as well.
        if (Range.Width > View.Width || Range.Height > View.Height)
            View = {View.Width - GetSystemMetrics(SM_CXVSCROLL), View.Height - GetSystemMetrics(SM_CYHSCROLL)};
        SetBar(SB_HORZ, Range.Width, View.Width);
        SetBar(SB_VERT, Range.Height, View.Height);
        ScrollBox.SetViewSize(View);
    }

    /// Windows hides a bar whose page covers its range.
    void SetBar(int Bar, int Range, int Page) const {
        // The upper end is inclusive: a range of 300 runs from 0 to 299, and a page of 300 covers
        // it. The position is not in the mask and is not set here.
        const SCROLLINFO Info{sizeof Info, SIF_RANGE | SIF_PAGE, 0, Range - 1, static_cast<UINT>(Page), 0, 0};
        SetScrollInfo(GetHandle(), Bar, &Info, TRUE);
    }

    void MirrorPosition() const {
        SetScrollPos(GetHandle(), SB_HORZ, ScrollBox.GetPosition().X, TRUE);
        SetScrollPos(GetHandle(), SB_VERT, ScrollBox.GetPosition().Y, TRUE);
        // The children's bounds do not change, but MirrorBounds subtracts the new position from
        // them.
        for (TControl* Child : ScrollBox.GetChildren())
            if (const auto* Inner = dynamic_cast<TWinControl*>(Child); Inner && Inner->GetPeer())
                Inner->GetPeer()->Mirror(TAspect::Bounds);
    }

    static int GetDistance(WPARAM Request, int Position, int Page) {
        switch (LOWORD(Request)) {
        case SB_LINEUP:
            return -TScrollBox::LineStep;
        case SB_LINEDOWN:
            return TScrollBox::LineStep;
        case SB_PAGEUP:
            return -Page;
        case SB_PAGEDOWN:
            return Page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The message gives a place, while ScrollBy takes a distance: a thumb at 120 with the
            // position at 100 gives 20.
            return HIWORD(Request) - Position;
        default:
            return 0;
        }
    }

    LRESULT HandleMessage(const TMessage& Message) override {
        // One notch is three lines. A turn away from the user is positive and must scroll up,
        // hence the minus below. Multiplying before dividing keeps part notches: a delta of -40
        // moves one line down.
        constexpr int WheelStep = 3 * TScrollBox::LineStep;
        const TPoint Position = ScrollBox.GetPosition();
        const TSize View = ScrollBox.GetViewSize();
        if (Message.Id == WM_HSCROLL)
            ScrollBox.ScrollBy(GetDistance(Message.WParam, Position.X, View.Width), 0);
        else if (Message.Id == WM_VSCROLL)
            ScrollBox.ScrollBy(0, GetDistance(Message.WParam, Position.Y, View.Height));
        else if (Message.Id == WM_MOUSEWHEEL)
            ScrollBox.ScrollBy(0, -GET_WHEEL_DELTA_WPARAM(Message.WParam) * WheelStep / WHEEL_DELTA);
        else
            return TPanelPeer::HandleMessage(Message);
        return 0;
    }

    TScrollBox& ScrollBox;
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TScrollBox& ScrollBox) {
    return std::make_unique<TScrollBoxPeer>(ScrollBox);
}

} // namespace quadrell::ui::win32
