#include <quadrell/quadrell.h>
#include <stdio.h>
#include <windows.h>

int main(void) {
    static TLayoutRecord Rec; /* all zero: normal mode, no owner window */
    HMODULE Library = LoadLibraryW(L"Quadrell.dll");
    if (!Library)
        return 1;
    TGetCurrentOrder* GetCurrentOrder = (TGetCurrentOrder*)(void (*)(void))GetProcAddress(Library, "GetCurrentOrder");
    TSetFrameLayout* SetFrameLayout = (TSetFrameLayout*)(void (*)(void))GetProcAddress(Library, "SetFrameLayout");

    GetCurrentOrder(&Rec, 512, 12, 6); /* display matrix, line height, character width */
    if (SetFrameLayout(&Rec, 512, 12, 6))
        printf("%d x %d frames\n", Rec.Settings.Rows, Rec.Settings.Columns);
    FreeLibrary(Library);
    return 0;
}
