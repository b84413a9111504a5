/*
 * Turns the messages of a panel's window into calls on its control and paints the windowless
 * children. HandleMessage takes the messages it knows and leaves the rest to TWindowPeer. A press
 * takes the mouse capture, and its release reaches the control only while the panel still holds
 * that capture. WM_PAINT goes through an off-screen bitmap and WM_PRINTCLIENT straight to the
 * caller's device context, but both draw with Paint.
 */
#include "ui/win32/PanelPeer.h"

#include "platform/ScopeExit.h"
#include "ui/win32/Peers.h"
#include "ui/win32/Win32Desktop.h"

namespace quadrell::ui::win32 {

// WS_CLIPCHILDREN keeps the final BitBlt from covering child windows. WS_EX_CONTROLPARENT lets
// dialog keyboard navigation go into them.
TPanelPeer::TPanelPeer(TWinControl& Panel, DWORD Style, DWORD ExStyle)
    : TWindowPeer(Panel, {PanelClassName, Style | WS_CLIPCHILDREN, ExStyle | WS_EX_CONTROLPARENT}) {}

LRESULT TPanelPeer::HandleMessage(const TMessage& Message) {
    if (const auto Press = GetPress(Message)) {
        // Taken before PressMouse, so that the button's release comes here even if the pointer has
        // left the window by then.
        SetCapture(GetHandle());
        Control.PressMouse(Press->Button, Press->Shift, Message.GetPoint());
        return 0;
    }
    switch (Message.Id) {
    case WM_ERASEBKGND:
        return TRUE; // painting covers everything, and erasing first would flicker
    case WM_PAINT:
        PaintBuffered();
        return 0;
    case WM_PRINTCLIENT: // themed children ask for what lies behind them
        Paint(reinterpret_cast<HDC>(Message.WParam), GetClientArea());
        return 0;
    case WM_LBUTTONUP:
        Release(mbLeft, Message);
        break;
    case WM_RBUTTONUP:
        Release(mbRight, Message);
        break;
    case WM_MBUTTONUP:
        Release(mbMiddle, Message);
        break;
    case WM_CONTEXTMENU:
        // A child that does not handle this message passes it up to its parent, so the window in
        // WParam tells whether the panel itself was meant.
        if (reinterpret_cast<HWND>(Message.WParam) != GetHandle() || Control.GetGraphics().empty())
            break;
        ShowContextMenu(Message);
        return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(Message.WParam) == GetHandle() && ShowHandCursor())
            return TRUE;
        break;
    default:
        break;
    }
    return TWindowPeer::HandleMessage(Message);
}

const std::wstring& TPanelPeer::GetHintAt(TPoint Point) const {
    const TGraphicControl* Graphic = Control.FindGraphicAt(Point);
    return Graphic ? Graphic->Hint : Control.Hint;
}

void TPanelPeer::PaintBuffered() {
    PAINTSTRUCT Job{};
    HDC Screen = BeginPaint(GetHandle(), &Job);
    // Runs on the early return and on an exception too. Without EndPaint the area would stay
    // invalid and WM_PAINT would keep coming.
    const TScopeExit Finish([&] { EndPaint(GetHandle(), &Job); });
    if (IsRectEmpty(&Job.rcPaint))
        return;

    const TRect Area = FromRect(Job.rcPaint);
    // Made to match Screen, because a new memory context is monochrome. Declared before Buffer, so
    // the context goes first and the bitmap is no longer selected when it is deleted.
    const TBitmapHandle Bitmap(Require(CreateCompatibleBitmap(Screen, Area.Width, Area.Height)));
    const TMemoryDc Buffer(Require(CreateCompatibleDC(Screen)));
    SelectObject(Buffer.get(), Bitmap.get());
    // Lets Paint and BitBlt keep using client coordinates: with Area.Left at 40, x = 40 falls on
    // column 0 of the bitmap.
    SetWindowOrgEx(Buffer.get(), Area.Left, Area.Top, nullptr);
    Paint(Buffer.get(), Area);
    BitBlt(Screen, Area.Left, Area.Top, Area.Width, Area.Height, Buffer.get(), Area.Left, Area.Top, SRCCOPY);
}

void TPanelPeer::Paint(HDC Dc, const TRect& Area) {
    TGdiCanvas Canvas(Dc);
    Canvas.PaintRect(Area, GetBackground());
    PaintFrame(Canvas);
    for (const TGraphicControl* Graphic : Control.GetGraphics())
        if (Graphic->GetBounds().Intersects(Area))
            Graphic->Paint(Canvas);
    // Drawn last, so that no graphic covers the focus mark.
    if (const TGraphicControl* Focused = FindFocusedGraphic())
        Canvas.PaintFocus(Focused->GetBounds());
}

void TPanelPeer::Release(TMouseButton Button, const TMessage& Message) {
    // Without the capture the press was elsewhere, or a menu or another program has come between.
    if (GetCapture() != GetHandle())
        return;
    // With left and right both down, releasing the left still reports the right, so the capture
    // stays until the last button is up.
    if ((Message.GetShiftState() & ssButtons) == 0)
        ReleaseCapture();
    Control.ReleaseMouse(Button);
}

void TPanelPeer::ShowContextMenu(const TMessage& Message) {
    if (const auto Point = GetContextMenuPoint(Message))
        Control.RequestContextMenu(*Point);
    else if (TGraphicControl* Focused = FindFocusedGraphic())
        Focused->RequestContextMenu(Focused->GetBounds().GetCenter());
}

bool TPanelPeer::ShowHandCursor() const {
    // WM_SETCURSOR carries no coordinates, so the pointer's place has to be asked for.
    POINT Point{};
    GetCursorPos(&Point);
    ScreenToClient(GetHandle(), &Point);
    const TGraphicControl* Graphic = Control.FindGraphicAt({Point.x, Point.y});
    if (!Graphic || !Graphic->HandCursor)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

TGraphicControl* TPanelPeer::FindFocusedGraphic() const {
    const TForm* Form = Control.FindForm();
    // The active control may be a window or a graphic on another panel, and both give null here.
    auto* Graphic = Form ? dynamic_cast<TGraphicControl*>(&Form->GetActiveControl()) : nullptr;
    return Graphic && Graphic->GetParent() == &Control ? Graphic : nullptr;
}

std::unique_ptr<TPeer> MakePeer(TPanel& Panel) {
    return std::make_unique<TPanelPeer>(Panel);
}

} // namespace quadrell::ui::win32
