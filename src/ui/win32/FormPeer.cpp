#include "ui/win32/PanelPeer.h"
#include "ui/win32/Peers.h"

#include <algorithm>

namespace quadrell::ui::win32 {
namespace {

constexpr DWORD FrameStyle = WS_CAPTION | WS_SYSMENU;

class TFormPeer : public TPanelPeer {
public:
    explicit TFormPeer(TForm& Form)
        : TPanelPeer(Form, FrameStyle, WS_EX_DLGMODALFRAME | (Form.StaysOnTop ? WS_EX_TOPMOST : 0)), Form(Form) {}

private:
    /// Bounds gives the size of the client area. The form goes to the middle of its owner's screen.
    void Place(const TRect& Bounds) override {
        RECT Outer = ToRect(Bounds);
        AdjustWindowRectEx(&Outer, FrameStyle, FALSE, WS_EX_DLGMODALFRAME);
        const TSize Size = FromRect(Outer).GetSize();

        MONITORINFO Monitor{};
        Monitor.cbSize = sizeof Monitor;
        GetMonitorInfoW(MonitorFromWindow(GetWindow(GetHandle(), GW_OWNER), MONITOR_DEFAULTTOPRIMARY), &Monitor);
        const TRect Screen = FromRect(Monitor.rcWork);
        TPanelPeer::Place({Screen.Left + std::max((Screen.Width - Size.Width) / 2, 0),
                           Screen.Top + std::max((Screen.Height - Size.Height) / 2, 0), Size.Width, Size.Height});
    }

    LRESULT HandleMessage(const TMessage& Message) override {
        if (Message.Id == WM_CLOSE) {
            Form.Close(mrCancel);
            return 0;
        }
        // Activation gives the focus to the form itself.
        if (Message.Id == WM_SETFOCUS && &Form.GetFocusWindow() != &Form) {
            SetFocus(GetWindowOf(Form.GetFocusWindow()));
            return 0;
        }
        return TPanelPeer::HandleMessage(Message);
    }

    TForm& Form;
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TForm& Form) {
    return std::make_unique<TFormPeer>(Form);
}

} // namespace quadrell::ui::win32
