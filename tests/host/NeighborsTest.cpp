// The library beside other libraries and other processes.
#include "host/Host.h"

namespace quadrell::test {
namespace {

struct Neighbors : THostTest {
    /// Runs BareHost.exe in this installation, while our window takes messages. Returns its exit code.
    static DWORD RunBareHost(const std::wstring& Arguments = {}) {
        std::wstring Command = L"BareHost.exe " + Arguments;
        STARTUPINFOW StartUp{};
        StartUp.cb = sizeof StartUp;
        PROCESS_INFORMATION Child{};
        if (!CreateProcessW(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &StartUp, &Child))
            throw std::runtime_error("BareHost.exe does not start");
        while (MsgWaitForMultipleObjects(1, &Child.hProcess, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
            for (MSG Message{}; PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageW(&Message);

        DWORD ExitCode = STILL_ACTIVE;
        GetExitCodeProcess(Child.hProcess, &ExitCode);
        CloseHandle(Child.hThread);
        CloseHandle(Child.hProcess);
        return ExitCode;
    }
};

TEST_F(Neighbors, ErrorsAreCaughtBesideMinGwsSharedRuntime) {
    ASSERT_FALSE(Exists(LayoutPath)); // so that the start-up throws
    EXPECT_EQ(RunBareHost(L"runtime\\libwinpthread-1.dll runtime\\" SHARED_LIBGCC), 0U);
}

TEST_F(Neighbors, NoticeNeverGoesToAnotherProcess) {
    // Only counted, since a notice from another process would point at nothing here.
    static int Received;
    Received = 0;
    const WNDPROC Count = [](HWND Receiver, UINT Message, WPARAM WParam, LPARAM LParam) __stdcall->LRESULT {
        Received += Message == WM_USER + 1;
        return DefWindowProcW(Receiver, Message, WParam, LParam);
    };
    SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Count));

    EXPECT_EQ(RunBareHost(), 0U);
    EXPECT_EQ(Received, 0);
    Start();
    EXPECT_EQ(Received, 1) << "the same start-up in the window's own process";
}

} // namespace
} // namespace quadrell::test
