/*
 * Plays the host for the tests: loads the DLL, gives it a window to send notices to and a record
 * to fill, and calls its exports by name. Start comes first and fills the record; RunDialog then
 * shows the dialog while a script acts as its user, and returns whether a layout was stored.
 */
#pragma once

#include "host/User.h"
#include "quadrell/quadrell.h"
#include "support/Records.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

namespace quadrell::test {

/// A viewer that has loaded the built DLL, in an empty installation.
struct THostTest : testing::Test {
    THostTest() {
        // Static, as the window procedure has no fixture to reach, and so emptied for each test.
        Notices.clear();
        SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeepNotices));
        SetForegroundWindow(Window);
        Rec.HostWindow = HandleToULong(Window);
    }

    // Runs before the members are destroyed, so the library is unloaded while the scratch
    // installation still exists.
    ~THostTest() override {
        DestroyWindow(Window);
        FreeLibrary(Library);
    }

    template <class TFunction>
    TFunction& Get(const char* Name) const {
        return *reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(GetProcAddress(Library, Name)));
    }

    bool Start() { return Get<TGetCurrentOrder>("GetCurrentOrder")(&Rec, 512, 12, 6); }

    bool RunDialog(const TUser::TScript& Script) {
        const TUser User(Script);
        return Get<TSetFrameLayout>("SetFrameLayout")(&Rec, 512, 12, 6);
    }

    static LRESULT CALLBACK KeepNotices(HWND Receiver, UINT Message, WPARAM WParam, LPARAM LParam) {
        // The text is copied at once, so nothing depends on how long the sender keeps the notice.
        if (Message == WM_USER + 1 && WParam == 1)
            Notices.push_back(FromCp932(reinterpret_cast<const THostNotice*>(LParam)->Text));
        return DefWindowProcW(Receiver, Message, WParam, LParam);
    }

    static inline std::vector<std::wstring> Notices;
    HMODULE Library = LoadLibraryW(L"Quadrell.dll");
    HWND Window = CreateWindowW(L"STATIC", L"CT Image Viewer", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
    TScratch Scratch;
    TLayoutRecord Rec{};
};

} // namespace quadrell::test
