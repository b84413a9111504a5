#include "platform/HostWindow.h"

#include <windows.h>

namespace quadrell {

void SendToHostWindow(const std::wstring& Title, unsigned Message, std::uintptr_t WParam, const void* LParam) {
    // A second viewer has a window of the same title, and in its process the address would be invalid.
    for (HWND Window = nullptr; (Window = FindWindowExW(nullptr, Window, nullptr, Title.c_str())) != nullptr;) {
        DWORD Process = 0;
        GetWindowThreadProcessId(Window, &Process);
        if (Process == GetCurrentProcessId()) {
            SendMessageW(Window, Message, WParam, reinterpret_cast<LPARAM>(LParam));
            return;
        }
    }
}

} // namespace quadrell
