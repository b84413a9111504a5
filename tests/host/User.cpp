/*
 * Drives the windows of one thread with mouse and key input sent from a second thread. The
 * constructor makes a message-only window on the calling thread and starts Play, which waits for a
 * front window, runs the script and then sees the dialog closed. An action sends its input and
 * calls Settle, which asks the host thread, through the timer of Watcher, to report when it is
 * idle. Two events join the threads: the host thread sets Idle for a Settle, and the destructor
 * sets Returned.
 */
#include "host/User.h"

#include <gtest/gtest.h>

#include <array>

namespace quadrell::test {
namespace {

constexpr DWORD Patience = 60'000; // milliseconds; only a failing test waits this long

// InternalGetWindowText sends no message to the window, so the caption can be read while the host
// thread is busy. A caption over 99 characters is cut, and a failed read gives an empty string.
std::wstring GetCaption(HWND Window) {
    std::array<wchar_t, 100> Caption{};
    InternalGetWindowText(Window, Caption.data(), Caption.size());
    return Caption.data();
}

// Key 0 stands for no key, which lets Click and Press hand on their default HeldKey unchecked.
void SendKey(WORD Key, DWORD Flags) {
    if (Key != 0)
        keybd_event(Key, MapVirtualKeyW(Key, MAPVK_VK_TO_VSC), Flags, 0);
}

// The events carry no offset and so strike wherever the cursor is: MoveTo has to come first.
void SendMouse(std::initializer_list<DWORD> Events) {
    for (const DWORD Event : Events)
        mouse_event(Event, 0, 0, 0, 0);
}

} // namespace

std::vector<HWND> ListWindows(HWND Parent, DWORD Thread) {
    std::vector<HWND> Windows;
    const WNDENUMPROC Add = [](HWND Window, LPARAM List) __stdcall->BOOL {
        reinterpret_cast<std::vector<HWND>*>(List)->push_back(Window);
        return TRUE;
    };
    if (Parent)
        EnumChildWindows(Parent, Add, reinterpret_cast<LPARAM>(&Windows));
    else
        EnumThreadWindows(Thread, Add, reinterpret_cast<LPARAM>(&Windows));
    return Windows;
}

// Watcher belongs to the constructing thread, so its messages are handled by that thread's own
// message loops. Play starts last, when the window procedure and the events are in place.
TUser::TUser(TScript Script)
    : Watcher(CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {
    SetWindowLongPtrW(Watcher, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchForIdle));
    Thread = std::thread(&TUser::Play, this, std::move(Script));
}

// Returned must be set before the join, since Play does not end without it. The window and the
// events go after the join, because Play uses them until then.
TUser::~TUser() {
    SetEvent(Returned);
    Thread.join();
    DestroyWindow(Watcher);
    CloseHandle(Idle);
    CloseHandle(Returned);
}

void TUser::Play(const TScript& Script) {
    do
        Settle();
    while (!GetFrontWindow() && WaitForSingleObject(Returned, 0) == WAIT_TIMEOUT);
    // A failed ASSERT leaves Play, so the script never works on a wrong window or on none.
    ASSERT_EQ(GetFrontCaption(), L"レイアウト設定");
    Script(*this);

    EXPECT_EQ(WaitForSingleObject(Returned, Patience), WAIT_OBJECT_0) << "the dialog stayed open";
    // Escape is repeated every 200 ms, since one may close just a box above the dialog. The loop
    // ends when the destructor sets Returned.
    while (WaitForSingleObject(Returned, 200) == WAIT_TIMEOUT)
        Press({VK_ESCAPE});
}

/// A timer fires only when its thread has nothing else left to do, in whichever message loop that is.
void TUser::Settle() {
    // The handle of Idle travels as WPARAM, becomes the timer's number and comes back with
    // WM_TIMER. Returned ends the wait too, as the thread may no longer take messages by then; it
    // is a manual-reset event and stays set for later waits.
    PostMessageW(Watcher, WM_APP, reinterpret_cast<WPARAM>(Idle), 0);
    const std::array Events{Idle, Returned};
    EXPECT_NE(WaitForMultipleObjects(Events.size(), Events.data(), FALSE, Patience), DWORD{WAIT_TIMEOUT});
}

LRESULT CALLBACK TUser::WatchForIdle(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message == WM_APP)
        SetTimer(Window, WParam, 30, nullptr);
    if (Message == WM_TIMER) {
        // A timer repeats until it is killed, and a second tick would set Idle ahead of the next
        // Settle.
        KillTimer(Window, WParam);
        SetEvent(reinterpret_cast<HANDLE>(WParam));
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

HWND TUser::GetFrontWindow() const {
    // A modal box disables its owner, so the test for enabled windows finds the box instead of the
    // dialog below.
    for (HWND Window : ListWindows(nullptr, HostThread))
        if (IsWindowVisible(Window) && IsWindowEnabled(Window) && (GetWindowLongW(Window, GWL_STYLE) & WS_SYSMENU))
            return Window;
    return nullptr;
}

std::wstring TUser::GetFrontCaption() const {
    return GetCaption(GetFrontWindow());
}

COLORREF TUser::GetColorAt(POINT Point) const {
    HWND Window = WindowFromPoint(ToScreen(Point));
    // GetPixel works on the control under the point, so the point must first be turned into that
    // control's own coordinates.
    MapWindowPoints(GetFrontWindow(), Window, &Point, 1);
    HDC Dc = GetDC(Window);
    const COLORREF Color = GetPixel(Dc, Point.x, Point.y);
    ReleaseDC(Window, Dc);
    return Color;
}

POINT TUser::ToScreen(POINT Point) const {
    ClientToScreen(GetFrontWindow(), &Point);
    return Point;
}

void TUser::MoveTo(POINT Point) {
    Point = ToScreen(Point);
    SetCursorPos(Point.x, Point.y);
    Settle();
}

void TUser::Click(POINT Point, WORD HeldKey) {
    MoveTo(Point);
    SendKey(HeldKey, 0);
    SendMouse({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    SendKey(HeldKey, KEYEVENTF_KEYUP);
    Settle();
}

void TUser::Click(const std::wstring& Caption) {
    for (HWND Control : ListWindows(GetFrontWindow()))
        if (IsWindowVisible(Control) && GetCaption(Control) == Caption) {
            POINT Inside{8, 8};
            MapWindowPoints(Control, GetFrontWindow(), &Inside, 1);
            return Click(Inside);
        }
    ADD_FAILURE() << "no control shows " << Caption;
}

void TUser::DoubleClick(POINT Point) {
    MoveTo(Point);
    // Both clicks go out without a Settle between them, to stay within the double-click time.
    SendMouse({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    Settle();
}

void TUser::RightClick(POINT Point) {
    MoveTo(Point);
    SendMouse({MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
    Settle();
}

void TUser::ClickCloseBox() {
    RECT Client{};
    GetClientRect(GetFrontWindow(), &Client);
    // A negative Y lies above the client area, in the caption: with a caption of 22 pixels it is
    // -11.
    Click(POINT{Client.right - GetSystemMetrics(SM_CXSIZE) / 2, -GetSystemMetrics(SM_CYCAPTION) / 2});
}

void TUser::Press(std::initializer_list<WORD> Keys, WORD HeldKey) {
    SendKey(HeldKey, 0);
    for (const WORD Key : Keys) {
        SendKey(Key, 0);
        SendKey(Key, KEYEVENTF_KEYUP);
        Settle();
    }
    SendKey(HeldKey, KEYEVENTF_KEYUP);
}

} // namespace quadrell::test
