/* A host without a window, for the tests that need another process. It loads the libraries that its arguments
 * name, then ours, and starts up. The exit code is 0 when that has given it a layout. */
#include <quadrell/quadrell.h>
#include <windows.h>

int main(int Count, char** Arguments) {
    static TLayoutRecord Rec;
    for (int Index = 1; Index < Count; ++Index)
        if (!LoadLibraryA(Arguments[Index]))
            return 1;
    HMODULE Library = LoadLibraryW(L"Quadrell.dll");
    TGetCurrentOrder* GetCurrentOrder = (TGetCurrentOrder*)(void (*)(void))GetProcAddress(Library, "GetCurrentOrder");
    return GetCurrentOrder && GetCurrentOrder(&Rec, 512, 12, 6) && Rec.FrameCount > 0 ? 0 : 2;
}
