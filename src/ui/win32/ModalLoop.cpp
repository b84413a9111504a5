#include "platform/ScopeExit.h"
#include "ui/Form.h"
#include "ui/ItemLists.h"
#include "ui/win32/Win32Desktop.h"
#include "ui/win32/WindowPeer.h"

namespace quadrell::ui::win32 {
namespace {

/// Disables the thread's windows and the owner while it lives, and then gives them back the focus.
class TModalScope {
public:
    explicit TModalScope(HWND Owner) {
        if (HWND Capturing = GetCapture())
            SendMessageW(Capturing, WM_CANCELMODE, 0, 0);
        EnumThreadWindows(GetCurrentThreadId(), DisableIfVisible, reinterpret_cast<LPARAM>(this));
        if (Owner)
            Disable(Owner);
    }

    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;

    /// Must run while the dialog is still shown, or Windows activates another program.
    ~TModalScope() {
        for (HWND Window : Disabled)
            EnableWindow(Window, TRUE);
        if (IsWindow(Active))
            SetActiveWindow(Active);
        if (IsWindow(Focused))
            SetFocus(Focused);
    }

private:
    static BOOL CALLBACK DisableIfVisible(HWND Window, LPARAM Scope) noexcept try {
        if (IsWindowVisible(Window))
            reinterpret_cast<TModalScope*>(Scope)->Disable(Window);
        return TRUE;
    } catch (...) {
        return FALSE;
    }

    void Disable(HWND Window) {
        if (!IsWindowEnabled(Window))
            return;
        Disabled.push_back(Window);
        EnableWindow(Window, FALSE);
    }

    HWND Active = GetActiveWindow();
    HWND Focused = GetFocus();
    std::vector<HWND> Disabled;
};

/// An open drop-down list takes Enter and Esc for itself.
bool IsDroppedDown(const TForm& Form) {
    const auto* Combo = dynamic_cast<TComboBox*>(&Form.GetActiveControl());
    return Combo && SendMessageW(GetWindowOf(*Combo), CB_GETDROPPEDSTATE, 0, 0);
}

/// Windows may hide focus rectangles and accelerators until a dialog reports that the keyboard is in use.
void ShowKeyboardCues(HWND Window, WPARAM Key) {
    if (Key == VK_MENU)
        SendMessageW(Window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    else if (Key == VK_TAB || (Key >= VK_LEFT && Key <= VK_DOWN))
        SendMessageW(Window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

bool OfferKey(TForm& Form, const MSG& Message) {
    if (Message.message != WM_KEYDOWN && Message.message != WM_SYSKEYDOWN)
        return false;
    if (GetAncestor(Message.hwnd, GA_ROOT) != GetWindowOf(Form))
        return false;
    ShowKeyboardCues(GetWindowOf(Form), Message.wParam);
    if (Message.wParam != VK_TAB && IsDroppedDown(Form))
        return false;
    return Form.PressKey(static_cast<int>(Message.wParam), GetModifierKeys());
}

/// The form's window goes with its owner, should the host destroy that.
bool IsOpen(const TForm& Form) {
    return Form.GetModalResult() == mrNone && GetWindowOf(Form);
}

} // namespace

void TWin32Desktop::RunModal(TForm& Form) {
    {
        const TModalScope Modal(Owner);
        Form.CreateWindows();
        const auto Ownership = SetForScope(Owner, GetWindowOf(Form));

        // Not GetMessage, which would sleep on after a sent message has closed the form.
        for (MSG Message{}; IsOpen(Form);) {
            if (!PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
                if (IsOpen(Form))
                    WaitMessage();
            } else if (Message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(Message.wParam)); // for the next loop out, and in the end the host's
                break;
            } else if (!OfferKey(Form, Message)) {
                TranslateMessage(&Message);
                DispatchMessageW(&Message);
            }
        }
    }
    if (Form.GetModalResult() == mrNone)
        Form.Close(mrCancel);
    ShowWindow(GetWindowOf(Form), SW_HIDE); // so that it is not seen being taken apart
}

} // namespace quadrell::ui::win32
