#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace quadrell::test {

/// Works the windows of the thread that makes it with real mouse and key input, from a thread of its own.
/// Each action returns when that input has been handled and painted. Points are in the front window's client area.
class TUser {
public:
    using TScript = std::function<void(TUser&)>;

    /// Plays the script once the settings dialog is up. A dialog that it leaves open fails the test and is closed.
    explicit TUser(TScript Script);
    TUser(const TUser&) = delete;
    TUser& operator=(const TUser&) = delete;
    ~TUser();

    void Click(POINT Point, WORD HeldKey = 0);
    void Click(const std::wstring& Caption);
    void DoubleClick(POINT Point);
    void RightClick(POINT Point);
    void ClickCloseBox();
    void Press(std::initializer_list<WORD> Keys, WORD HeldKey = 0);

    /// The dialog, or the box that lies over it.
    HWND GetFrontWindow() const;
    std::wstring GetFrontCaption() const;
    COLORREF GetColorAt(POINT Point) const;

private:
    void Play(const TScript& Script);
    void Settle();
    void MoveTo(POINT Point);
    POINT ToScreen(POINT Point) const;
    static LRESULT CALLBACK WatchForIdle(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

    DWORD HostThread = GetCurrentThreadId();
    HWND Watcher;
    HANDLE Idle = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE Returned = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread Thread;
};

/// The windows below Parent, at any depth; without one, the top-level windows of Thread.
std::vector<HWND> ListWindows(HWND Parent, DWORD Thread = 0);

} // namespace quadrell::test
