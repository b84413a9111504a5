// For the 32-bit DLL only. MinGW's start-up code asks GetModuleHandleA for libgcc_s_dw2-1.dll, and if the host has
// that loaded, registers our unwind tables there. But `throw` uses the unwinder that is linked into the library,
// which then knows no frame and aborts the process. So this takes the place of that import, and finds nothing.
// Nothing else in the library may call GetModuleHandleA.
#include <windows.h>

namespace {

HMODULE WINAPI FindNoModule(LPCSTR) {
    return nullptr;
}

} // namespace

decltype(&GetModuleHandleA) GetModuleHandleImport asm("__imp__GetModuleHandleA@4") = FindNoModule;
