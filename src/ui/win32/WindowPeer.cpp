/*
 * Ties a control to a window. The constructor creates the window, subclasses it with Procedure and
 * stores the peer in a window property. Messages then go through Procedure to HandleMessage, where
 * Reflect first hands a child's notifications to the child's peer, and what remains goes to the
 * window's former procedure. In the other direction, Mirror copies the control's state to the
 * window. If the window is destroyed from outside, the peer lives on with an empty Window, which
 * Mirror and Repaint check for.
 */
#include "ui/win32/WindowPeer.h"

#include "platform/win32/Module.h"
#include "ui/Form.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/Win32Desktop.h"

#include <commctrl.h>
#include <windowsx.h>

namespace quadrell::ui::win32 {
namespace {

// Leads from a bare handle back to its peer. Setting, finding and removing must all use this name.
constexpr const wchar_t* PeerProperty = L"Quadrell.Peer";

} // namespace

TPoint TMessage::GetPoint() const {
    // The macros keep the sign. While the mouse is captured, a pointer left of the window gives
    // -5, which LOWORD would turn into 65531.
    return {GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
}

TShiftState TMessage::GetShiftState() const {
    return GetModifierKeys() | (WParam & MK_LBUTTON ? ssLeft : 0) | (WParam & MK_RBUTTON ? ssRight : 0) |
           (WParam & MK_MBUTTON ? ssMiddle : 0);
}

std::optional<TMousePress> GetPress(const TMessage& Message) {
    // Each button has three messages in a row: down, up and double click.
    if (Message.Id < WM_LBUTTONDOWN || Message.Id > WM_MBUTTONDBLCLK)
        return std::nullopt;
    // WM_RBUTTONDBLCLK is 5 above WM_LBUTTONDOWN: 5 / 3 gives button 1 and 5 % 3 gives 2, a double
    // click. This needs TMouseButton to run left, right, middle.
    const UINT Offset = Message.Id - WM_LBUTTONDOWN;
    if (Offset % 3 == 1)
        return std::nullopt;
    return TMousePress{static_cast<TMouseButton>(Offset / 3),
                       Message.GetShiftState() | (Offset % 3 == 2 ? ssDouble : 0)};
}

TShiftState GetModifierKeys() {
    // GetKeyState is negative while a key is down, and goes by the messages read so far rather
    // than by the keyboard at this instant.
    return (GetKeyState(VK_SHIFT) < 0 ? ssShift : 0) | (GetKeyState(VK_CONTROL) < 0 ? ssCtrl : 0) |
           (GetKeyState(VK_MENU) < 0 ? ssAlt : 0);
}

HWND GetWindowOf(const TWinControl& Control) {
    // The cast relies on each peer of a TWinControl being a TWindowPeer.
    return Control.GetPeer() ? static_cast<TWindowPeer*>(Control.GetPeer())->GetHandle() : nullptr;
}

TWindowPeer::TWindowPeer(TWinControl& Control, const TWindowKind& Kind) : Control(Control) {
    // A parent must have its window first, because a WS_CHILD window cannot be created without
    // one. A control with no parent becomes a popup owned by the desktop's owner.
    const TWinControl* Parent = Control.GetParent();
    const TRect& Bounds = Control.GetBounds();
    Window.reset(Require(CreateWindowExW(Kind.ExStyle, Kind.ClassName, Control.GetText().c_str(),
                                         Kind.Style | WS_CLIPSIBLINGS | (Parent ? WS_CHILD : WS_POPUP), Bounds.Left,
                                         Bounds.Top, Bounds.Width, Bounds.Height,
                                         Parent ? GetWindowOf(*Parent) : TWin32Desktop::Get().GetOwner(), nullptr,
                                         GetOwnModule(), nullptr)));
    // Comes after creation, so messages such as WM_CREATE do not reach HandleMessage. While this
    // constructor runs, overrides in derived classes are not called yet.
    Require(SetWindowSubclass(GetHandle(), Procedure, 0, reinterpret_cast<DWORD_PTR>(this)));
    TakeNotificationsOf(GetHandle());
}

TWindowPeer::~TWindowPeer() {
    // The control is being destroyed as well, and must not hear the window's last messages.
    if (Window)
        Detach(GetHandle());
}

void TWindowPeer::Mirror(TAspect Aspect) {
    if (!Window)
        return;
    switch (Aspect) {
    case TAspect::Look:
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(TWin32Desktop::Get().GetSharedFont(Control.GetFont())));
        InvalidateRect(GetHandle(), nullptr, TRUE);
        break;
    case TAspect::Bounds:
        MirrorBounds();
        break;
    case TAspect::Text:
        // Equal text is not set again: in an edit that would move the caret to the start and send
        // another change notification.
        if (ReadWindowText() != Control.GetText())
            SetWindowTextW(GetHandle(), Control.GetText().c_str());
        break;
    case TAspect::Enabled:
        EnableWindow(GetHandle(), Control.IsEnabled());
        break;
    case TAspect::Visible:
        ShowWindow(GetHandle(), Control.IsVisible() ? SW_SHOW : SW_HIDE);
        break;
    default:
        break;
    }
}

void TWindowPeer::MirrorBounds() {
    TRect Bounds = Control.GetBounds();
    // Bounds in a scroll box count from the start of its content: with the position at 30, a child
    // whose Top is 50 is placed at 20.
    if (const auto* ScrollBox = dynamic_cast<TScrollBox*>(Control.GetParent())) {
        Bounds.Left -= ScrollBox->GetPosition().X;
        Bounds.Top -= ScrollBox->GetPosition().Y;
    }
    Place(Bounds);
}

void TWindowPeer::Place(const TRect& Bounds) {
    SetWindowPos(GetHandle(), nullptr, Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWindowPeer::Repaint(const TRect& Area) {
    const RECT Rect = ToRect(Area);
    if (Window) // without one, the whole screen would be redrawn
        InvalidateRect(GetHandle(), &Rect, FALSE);
}

void TWindowPeer::TakeFocus() {
    // A form that is not active hands the focus on when it becomes so.
    if (GetAncestor(GetHandle(), GA_ROOT) == GetActiveWindow())
        SetFocus(GetHandle());
}

TColor TWindowPeer::GetBackground() const {
    if (const auto Color = Control.GetColor())
        return *Color;
    const TWinControl* Parent = Control.GetParent();
    // Climbs until a control has a colour, and ends with the button face at the top. Each parent
    // on the way must have its peer.
    return Parent ? static_cast<TWindowPeer*>(Parent->GetPeer())->GetBackground() : clBtnFace;
}

LRESULT TWindowPeer::HandleMessage(const TMessage& Message) {
    if (const auto Result = Reflect(Message))
        return *Result;
    if (Message.Id == WM_MOUSEMOVE)
        Tooltip.Offer(GetHandle(), GetHintAt(Message.GetPoint()));

    // Goes first, because the window's own handling of WM_SETFOCUS may move the focus on. The
    // GetFocus test below then leaves the control alone.
    const LRESULT Result = PassOn(Message);
    // Tells the control of a focus that Windows gave, as by a click. If the form already names
    // this control there is nothing to tell, which also stops SetFocus from going round in a
    // circle.
    if (Message.Id == WM_SETFOCUS && GetFocus() == GetHandle())
        if (const TForm* Form = Control.FindForm(); Form && &Form->GetFocusWindow() != &Control)
            Control.SetFocus();
    return Result;
}

std::optional<LRESULT> TWindowPeer::Reflect(const TMessage& Message) {
    switch (Message.Id) {
    case WM_COMMAND:
        // Commands from a menu or an accelerator have no window in LParam, so no peer is found and
        // the message takes the usual way.
        if (TWindowPeer* Child = FindPeer(reinterpret_cast<HWND>(Message.LParam))) {
            Child->HandleCommand(HIWORD(Message.WParam));
            return 0;
        }
        break;
    case WM_NOTIFY:
        if (const auto* Header = reinterpret_cast<NMHDR*>(Message.LParam);
            TWindowPeer* Child = FindPeer(Header->hwndFrom)) {
            Child->HandleNotification(*Header);
            return 0;
        }
        break;
    case WM_DRAWITEM:
        if (const auto* Item = reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam);
            TWindowPeer* Child = FindPeer(Item->hwndItem)) {
            Child->DrawItem(*Item);
            return TRUE;
        }
        break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        // A child that does not show its background falls through and gets the system's colours.
        if (const TWindowPeer* Child = FindPeer(reinterpret_cast<HWND>(Message.LParam));
            Child && Child->ShowsBackground())
            return Child->PrepareBackground(reinterpret_cast<HDC>(Message.WParam));
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The result is the brush that Windows fills the child's background with. The stock DC_BRUSH takes
// its colour from Dc, so there is no brush to create for each colour or to delete later.
LRESULT TWindowPeer::PrepareBackground(HDC Dc) const {
    const COLORREF Color = ToColorRef(GetBackground());
    SetTextColor(Dc, ToColorRef(Control.GetFont().Color));
    SetBkColor(Dc, Color);
    SetDCBrushColor(Dc, Color);
    return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

void TWindowPeer::TakeNotificationsOf(HWND Sender) {
    SetPropW(Sender, PeerProperty, this);
}

LRESULT TWindowPeer::Send(UINT Id, WPARAM WParam, LPARAM LParam) const {
    return SendMessageW(GetHandle(), Id, WParam, LParam);
}

LRESULT TWindowPeer::Send(UINT Id, WPARAM WParam, const void* Data) const {
    return Send(Id, WParam, reinterpret_cast<LPARAM>(Data));
}

LRESULT TWindowPeer::PassOn(const TMessage& Message) const {
    return DefSubclassProc(GetHandle(), Message.Id, Message.WParam, Message.LParam);
}

std::wstring TWindowPeer::ReadWindowText() const {
    // Leaves room for the terminating null: "abc" needs four characters, and the returned count of
    // 3 cuts the null off again. The length asked for may also be too large, which the same resize
    // corrects.
    std::wstring Text(GetWindowTextLengthW(GetHandle()) + 1, L'\0');
    Text.resize(GetWindowTextW(GetHandle(), Text.data(), static_cast<int>(Text.size())));
    return Text;
}

TRect TWindowPeer::GetClientArea() const {
    RECT Area{};
    GetClientRect(GetHandle(), &Area);
    return FromRect(Area);
}

std::optional<TPoint> TWindowPeer::GetContextMenuPoint(const TMessage& Message) const {
    // Tested before the conversion, which would shift the marker values into an ordinary point.
    if (Message.GetPoint() == TPoint{-1, -1})
        return std::nullopt;
    POINT Point{Message.GetPoint().X, Message.GetPoint().Y};
    ScreenToClient(GetHandle(), &Point);
    return TPoint{Point.x, Point.y};
}

// An exception must not pass through the frames of Windows that called this, so it ends here and
// the message is answered with 0.
LRESULT CALLBACK TWindowPeer::Procedure(HWND Handle, UINT Id, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                        DWORD_PTR Peer) noexcept try {
    auto& Self = *reinterpret_cast<TWindowPeer*>(Peer);
    if (Id != WM_NCDESTROY)
        return Self.HandleMessage({Id, WParam, LParam});

    // Someone else is destroying the window: the host, by way of the owner.
    Detach(Self.Window.release());
    return DefSubclassProc(Handle, Id, WParam, LParam);
} catch (...) {
    return 0;
}

// The procedure and the id 0 must match those given to SetWindowSubclass, or the subclass stays.
// Without the property, FindPeer no longer returns a peer that is about to go.
void TWindowPeer::Detach(HWND Handle) {
    RemovePropW(Handle, PeerProperty);
    RemoveWindowSubclass(Handle, Procedure, 0);
}

TWindowPeer* TWindowPeer::FindPeer(HWND Handle) {
    return reinterpret_cast<TWindowPeer*>(GetPropW(Handle, PeerProperty));
}

} // namespace quadrell::ui::win32
