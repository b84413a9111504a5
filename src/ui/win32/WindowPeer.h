#pragma once

#include "platform/win32/Handle.h"
#include "ui/Control.h"
#include "ui/win32/Tooltip.h"

namespace quadrell::ui::win32 {

struct TWindowKind {
    const wchar_t* ClassName;
    DWORD Style = 0;
    DWORD ExStyle = 0;
};

struct TMessage {
    UINT Id;
    WPARAM WParam;
    LPARAM LParam;

    /// For a mouse message.
    TPoint GetPoint() const;
    TShiftState GetShiftState() const;
};

struct TMousePress {
    TMouseButton Button;
    TShiftState Shift;
};

/// None for a message that is not a press or a double click.
std::optional<TMousePress> GetPress(const TMessage& Message);
TShiftState GetModifierKeys();

/// Null while the control has no window.
HWND GetWindowOf(const TWinControl& Control);

/// Creates a window and takes its messages. Notifications that Windows sends to a parent are handed on
/// to the peer of the child that they concern.
class TWindowPeer : public TPeer {
public:
    TWindowPeer(const TWindowPeer&) = delete;
    TWindowPeer& operator=(const TWindowPeer&) = delete;
    ~TWindowPeer() override;

    HWND GetHandle() const { return Window.get(); }

    void Mirror(TAspect Aspect) override;
    void MirrorRow(int) override {}
    void Repaint(const TRect& Area) override;
    void TakeFocus() override;

protected:
    TWindowPeer(TWinControl& Control, const TWindowKind& Kind);

    virtual LRESULT HandleMessage(const TMessage& Message);
    virtual void HandleCommand(UINT /*Code*/) {}
    virtual void HandleNotification(const NMHDR&) {}
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}

    virtual void Place(const TRect& Bounds);
    /// The control's own colour, or else that of the nearest parent that has one.
    virtual TColor GetBackground() const;
    /// Whether the window asks its parent for GetBackground instead of using the system's colours.
    virtual bool ShowsBackground() const { return false; }
    virtual const std::wstring& GetHintAt(TPoint) const { return Control.Hint; }

    /// For a further window of the control, which must not outlive the peer.
    void TakeNotificationsOf(HWND Sender);

    LRESULT Send(UINT Id, WPARAM WParam = 0, LPARAM LParam = 0) const;
    LRESULT Send(UINT Id, WPARAM WParam, const void* Data) const;
    LRESULT PassOn(const TMessage& Message) const;
    std::wstring ReadWindowText() const;
    TRect GetClientArea() const;
    /// None when the menu was asked for by the keyboard.
    std::optional<TPoint> GetContextMenuPoint(const TMessage& Message) const;

    TWinControl& Control;

private:
    static LRESULT CALLBACK Procedure(HWND Handle, UINT Id, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                      DWORD_PTR Peer) noexcept;
    static void Detach(HWND Handle);
    static TWindowPeer* FindPeer(HWND Handle);

    std::optional<LRESULT> Reflect(const TMessage& Message);
    LRESULT PrepareBackground(HDC Dc) const;
    void MirrorBounds();

    TWindowHandle Window;
    TTooltip Tooltip;
};

} // namespace quadrell::ui::win32
