/*
 * Measures how much memory the settings dialog adds and how long it takes to be painted, compared
 * with a plain window that holds the same controls. The first opening serves two ends: it gives
 * the memory figure and fills the list of controls, which the timed reference rounds then rebuild.
 * Both timings stop before their window is torn down.
 */
#include "Bench.h"
#include "platform/win32/Handle.h"

#include <psapi.h>

#include <array>
#include <vector>

namespace quadrell::bench {
namespace {

struct TStockControl {
    std::array<wchar_t, 64> Class{};
    std::array<wchar_t, 64> Text{};
    RECT Place{};
    DWORD Style = 0;
};

BOOL CALLBACK AddStockControl(HWND Window, LPARAM List) {
    if (!GetPropW(Window, L"Quadrell.Peer")) // a part of another control
        return TRUE;
    TStockControl& Control = reinterpret_cast<std::vector<TStockControl>*>(List)->emplace_back();
    GetClassNameW(Window, Control.Class.data(), Control.Class.size());
    GetWindowTextW(Window, Control.Text.data(), Control.Text.size());
    GetWindowRect(Window, &Control.Place);
    // The rectangle is passed as two points. It becomes relative to the dialog itself, since the
    // bare window takes each control as a direct child, however deep it was nested.
    MapWindowPoints(nullptr, GetAncestor(Window, GA_ROOT), reinterpret_cast<POINT*>(&Control.Place), 2);
    // The low word holds the bits that belong to the window class; of the others, only child and
    // visible are put back. A control on a hidden parent counts as invisible and is created
    // hidden.
    Control.Style = LOWORD(GetWindowLongW(Window, GWL_STYLE)) | WS_CHILD | (IsWindowVisible(Window) ? WS_VISIBLE : 0);
    if (std::wstring_view(Control.Class.data()) == L"Quadrell.Panel")
        Control.Class = {L"STATIC"};
    return TRUE;
}

/// Until the dialog is painted, which is when a timer first gets through. Then Look sees it, and it is closed.
TSeconds OpenDialog(
    TLayoutRecord& Rec, const std::function<void(HWND)>& Look = [](HWND) {}) {
    // Static, because a timer procedure cannot capture and so reaches no ordinary locals.
    static TClock::time_point Painted;
    static std::function<void(HWND)> Looker;
    Looker = Look;
    auto& Show = GetExport<TSetFrameLayout>("SetFrameLayout");
    SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR Timer, DWORD) {
        // Taken first, so that neither Look nor the closing is timed.
        Painted = TClock::now();
        KillTimer(nullptr, Timer);
        HWND Dialog = Require(FindWindowW(nullptr, L"レイアウト設定"));
        Looker(Dialog);
        // Posted, not sent, so that the timer procedure returns before the dialog closes and Show
        // comes back.
        PostMessageW(Dialog, WM_CLOSE, 0, 0);
    });
    const auto Start = TClock::now();
    Show(&Rec, 512, 12, 6);
    return Painted - Start;
}

/// Until it is painted.
TSeconds OpenBareWindow(const std::vector<TStockControl>& Controls) {
    const auto Start = TClock::now();
    const TWindowHandle Window(
        CreateWindowW(L"#32770", L"Bare", WS_POPUP | WS_CAPTION, 0, 0, 896, 615, nullptr, nullptr, nullptr, nullptr));
    for (const auto& [Class, Text, Place, Style] : Controls)
        Require(CreateWindowW(Class.data(), Text.data(), Style, Place.left, Place.top, Place.right - Place.left,
                              Place.bottom - Place.top, Window.get(), nullptr, nullptr, nullptr));
    ShowWindow(Window.get(), SW_SHOW);
    // Ends when the queue is empty, thus after the pending paint messages.
    for (MSG Message{}; PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&Message);
    return TClock::now() - Start;
}

double GetWorkingSet() {
    // Stays 0 if the call fails, which Require then gets to see.
    PROCESS_MEMORY_COUNTERS Counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &Counters, sizeof Counters);
    return Require(Counters.WorkingSetSize);
}

} // namespace

void MeasureDialog(TLayoutRecord& Rec) {
    OpenBareWindow({}); // a host has shown a window by then
    const double Before = GetWorkingSet();
    std::vector<TStockControl> Controls;
    OpenDialog(Rec, [&](HWND Dialog) {
        ReportSize("Memory that the dialog adds when first opened", 16, GetWorkingSet() - Before);
        EnumChildWindows(Dialog, AddStockControl, reinterpret_cast<LPARAM>(&Controls));
    });
    Compare(
        "SetFrameLayout until painted : a bare window", 3, [&] { return OpenDialog(Rec); },
        [&] { return OpenBareWindow(Controls); });
}

} // namespace quadrell::bench
