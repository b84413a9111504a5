#include "ui/win32/Tooltip.h"

#include "platform/win32/Module.h"
#include "ui/win32/Win32Desktop.h"

#include <commctrl.h>

namespace quadrell::ui::win32 {

void TTooltip::Offer(HWND Target, const std::wstring& Hint) {
    if (Hint == Text)
        return;
    Text = Hint;

    TTTOOLINFOW Tool{};
    Tool.cbSize = TTTOOLINFOW_V2_SIZE;
    Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    Tool.hwnd = Target;
    Tool.uId = reinterpret_cast<UINT_PTR>(Target);
    Tool.lpszText = Text.data();
    if (!Window) {
        Window.reset(Require(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0,
                                             0, Target, nullptr, GetOwnModule(), nullptr)));
        SendMessageW(Window.get(), WM_SETFONT, reinterpret_cast<WPARAM>(TWin32Desktop::Get().GetSharedFont({})), FALSE);
    }
    // As a new tool, the hint waits its time and appears at the pointer, not where the last one was.
    SendMessageW(Window.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
    if (!Text.empty())
        SendMessageW(Window.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
}

} // namespace quadrell::ui::win32
