// Keeps the library loaded until the process ends. MinGW's runtime takes a thread-local storage index at each load,
// never gives it back, and aborts the process when none is left. We keep no state between calls, so to a host that
// loads the library around each call it is as good as new.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE Module, DWORD Reason, LPVOID) {
    if (Reason == DLL_PROCESS_ATTACH) {
        HMODULE Pinned = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                           reinterpret_cast<LPCWSTR>(Module), &Pinned);
    }
    return TRUE;
}
