// The library as a guest: what it leaves behind in a host that is as awkward as a host may be.
#include "Samples.h"
#include "host/Host.h"

#include <map>

namespace quadrell::test {
namespace {

using TFacts = std::map<std::string, std::uintptr_t>;

/// Single precision, with invalid operations, division by zero and overflow trapping.
class TTrappingFloatingPoint {
public:
    // A set mask bit keeps an exception quiet. Both values mask denormal, underflow and inexact
    // results, which leaves the other three to trap.
    TTrappingFloatingPoint() { Load(0x0072, 0x1900); }
    // Loads the usual defaults, with everything masked, and not the values found on construction.
    ~TTrappingFloatingPoint() { Load(0x037F, 0x1F80); }

private:
    static void Load(std::uint16_t X87, std::uint32_t Sse) {
        // Pending x87 exceptions are cleared first; otherwise one left from before could trap as
        // soon as the new control word unmasks it.
        asm volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(X87), "m"(Sse) : "memory");
    }
};

// What a host may expect to find unchanged after a call. Visit takes it before and after the
// dialog and compares the two maps, so a failure names the fact that changed.
TFacts GetHostState(HWND Window) {
    std::uint16_t X87 = 0;
    std::uint32_t Sse = 0;
    asm volatile("fnstcw %0; stmxcsr %1" : "=m"(X87), "=m"(Sse));
    HANDLE Context = nullptr;
    GetCurrentActCtx(&Context);
    // The mask drops the six low status flags of the SSE register, which ordinary arithmetic sets;
    // the control bits remain.
    return {{"x87 control word", X87},
            {"SSE control bits", Sse & 0xFFC0},
            {"activation context", reinterpret_cast<std::uintptr_t>(Context)},
            {"error mode", GetErrorMode()},
            {"locale", GetThreadLocale()},
            {"directory", std::filesystem::hash_value(std::filesystem::current_path())},
            {"window enabled", IsWindowEnabled(Window)},
            {"window active", GetActiveWindow() == Window},
            {"mouse captured", GetCapture() != nullptr}};
}

// Windows cannot be asked how many indexes are in use, so all free ones are taken until none is
// left, counted and given back. The limit is 64 plus 1024; with 1000 free ones the answer is 88.
std::size_t CountTakenTlsIndexes() {
    constexpr std::size_t IndexesOfAProcess = 1088;
    std::vector<DWORD> Free;
    for (DWORD Index = 0; (Index = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        Free.push_back(Index);
    std::ranges::for_each(Free, TlsFree);
    return IndexesOfAProcess - Free.size();
}

/// Wine's GetGuiResources and GetProcessHandleCount give 0, so every handle value is tried in turn.
TFacts CountLiveObjects() {
    TFacts Counts{{"windows", ListWindows(nullptr, GetCurrentThreadId()).size()}, {"GDI objects", 0}, {"files", 0}};
    // GetObjectType gives 0 for a value that is no GDI object, so each live handle adds one.
    for (std::uintptr_t Value = 1; Value <= 0xFFFF; ++Value)
        Counts["GDI objects"] += GetObjectType(reinterpret_cast<HGDIOBJ>(Value)) != 0;
    // Kernel handle values are multiples of 4.
    for (std::uintptr_t Value = 4; Value <= 0x1000; Value += 4)
        Counts["files"] += GetFileType(reinterpret_cast<HANDLE>(Value)) == FILE_TYPE_DISK;
    Counts["thread-local storage indexes"] = CountTakenTlsIndexes();
    return Counts;
}

struct Guest : THostTest {
    /// As a host that loads the library around each use: from the loaded library to the loaded library again.
    bool Visit(const TUser::TScript& Script) {
        // Declared first, so that the state taken next already has trapping on, and kept until the
        // return, so that unloading and loading run under it too.
        const TTrappingFloatingPoint Trapping;
        const TFacts Before = GetHostState(Window);
        Start();
        Rec.Settings.DispImageId = 1;
        const bool Stored = RunDialog(Script);
        EXPECT_EQ(GetHostState(Window), Before);
        WNDCLASSW Class{};
        // Windows does not unregister a DLL's window classes when it is unloaded, so the library
        // has to do so itself by the end of the dialog.
        EXPECT_FALSE(GetClassInfoW(Library, L"Quadrell.Panel", &Class));

        FreeLibrary(Library);
        // Runs the library's start-up code again and leaves the fixture a valid handle to free.
        Library = LoadLibraryW(L"Quadrell.dll");
        return Stored;
    }
};

TEST_F(Guest, CountingSeesEachKindOfLeak) {
    // Tests the counting itself: one window, brush, file and index are made on purpose, and each
    // count must rise by exactly one.
    TFacts Expected = CountLiveObjects();
    for (auto& [Kind, Count] : Expected)
        ++Count;
    HWND Extra = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    HBRUSH Brush = CreateSolidBrush(1);
    HANDLE File = CreateFileW(L"Leak", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    const DWORD Index = TlsAlloc();
    EXPECT_EQ(CountLiveObjects(), Expected);
    TlsFree(Index);
    CloseHandle(File);
    DeleteObject(Brush);
    DestroyWindow(Extra);
}

TEST_F(Guest, FiftyVisitsLeaveNothingBehind) {
    // With 932 as the system code page, text converted by the system's default instead of by 932
    // would go unnoticed.
    ASSERT_NE(GetACP(), 932U);
    // The host has no manifest of its own that the library could lean on.
    ASSERT_EQ(FindResourceW(nullptr, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST), nullptr);
    samples::Install();
    const auto SeeEveryTabAndPress = [](WORD Key) {
        return [Key](TUser& User) {
            User.Press({VK_TAB, VK_TAB}, VK_CONTROL);
            User.Press({Key});
        };
    };

    // The first visit fills the caches of Windows itself, and those of the library's runtime.
    EXPECT_TRUE(Visit(SeeEveryTabAndPress(VK_RETURN)));
    const TFacts Before = CountLiveObjects();
    // Odd visits end with Enter and store, even ones end with Escape and do not. The loop stops at
    // the first failure.
    for (int Count = 0; Count < 50 && !HasFailure(); ++Count)
        EXPECT_EQ(Visit(SeeEveryTabAndPress(Count % 2 ? VK_RETURN : VK_ESCAPE)), Count % 2 == 1);

    const DWORD HostThread = GetCurrentThreadId();
    // A quit message that arrives during the dialog must end it without storing, and still reach
    // the host's own loop with its exit code 7.
    EXPECT_FALSE(Visit([&](TUser&) { PostThreadMessageW(HostThread, WM_QUIT, 7, 0); }));
    MSG Message{};
    // The quit message ends the loop before it is dispatched, so Message still holds it for the
    // checks.
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE) && Message.message != WM_QUIT)
        DispatchMessageW(&Message);
    EXPECT_EQ(Message.message, UINT{WM_QUIT});
    EXPECT_EQ(Message.wParam, 7U);
    EXPECT_EQ(CountLiveObjects(), Before);
}

// The owner's default handling of WM_CLOSE destroys it while the dialog is open. The fixture's
// later DestroyWindow then merely fails.
TEST_F(Guest, DialogEndsWhenTheHostClosesItsOwner) {
    EXPECT_FALSE(RunDialog([&](TUser&) { PostMessageW(Window, WM_CLOSE, 0, 0); }));
    EXPECT_FALSE(IsWindow(Window));
    EXPECT_EQ(FindWindowW(nullptr, L"レイアウト設定"), nullptr);
}

} // namespace
} // namespace quadrell::test
