// The built DLL, loaded as a host loads it.
#include "quadrell/quadrell.h"
#include "support/Records.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <thread>

namespace quadrell::test {
namespace {

// Outside the fixture, because a window procedure gets no pointer to it; the constructor empties
// it for each test.
std::vector<std::wstring> Notices;

// Keeps the text of each notice in wide characters and passes every message on, so the window
// otherwise behaves as a plain one.
LRESULT CALLBACK KeepNotices(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message == WM_USER + 1 && WParam == 1)
        Notices.push_back(FromCp932(reinterpret_cast<const THostNotice*>(LParam)->Text));
    return DefWindowProcW(Window, Message, WParam, LParam);
}

/// Waits for the dialog and types the keys into it. Should they not close it, its close box does.
void TypeIntoDialog(const std::vector<WORD>& Keys) {
    HWND Dialog = nullptr;
    // Waits for up to 600 times 100 ms, a minute. The handle is null until the window exists, and
    // a null handle counts as not visible.
    for (int Try = 0; Try < 600 && !IsWindowVisible(Dialog); ++Try, Sleep(100))
        Dialog = FindWindowW(nullptr, L"レイアウト設定");
    // Returns only once the dialog's thread has handled the message, so its message loop is
    // running by then.
    SendMessageW(Dialog, WM_NULL, 0, 0);
    // The simulated keys go to whichever window has the focus, so the dialog must be in front
    // before they are sent.
    SetForegroundWindow(Dialog);
    Sleep(1000);
    for (const WORD Key : Keys) {
        keybd_event(Key, 0, 0, 0);
        keybd_event(Key, 0, KEYEVENTF_KEYUP, 0);
    }
    // Allows 20 seconds for the keys to close the dialog.
    for (int Try = 0; Try < 200 && IsWindow(Dialog); ++Try)
        Sleep(100);
    // Without this a dialog that ignored the keys would stay open, and SetFrameLayout would never
    // return to the test.
    if (IsWindow(Dialog))
        PostMessageW(Dialog, WM_CLOSE, 0, 0);
}

// The host's side of each test: a loaded library, a window that collects notices, a scratch
// installation and a zeroed record. Start fills the record, and RunDialog needs that done first.
struct Host : testing::Test {
    Host() {
        Notices.clear();
        SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeepNotices));
        // The record holds the window as a 32-bit number, which is enough because window handles
        // have only 32 significant bits.
        Rec.HostWindow = HandleToULong(Window);
    }

    // The body runs before the members go, so the window and the library are gone before the
    // scratch installation is.
    ~Host() override {
        DestroyWindow(Window);
        FreeLibrary(Library);
    }

    template <class TFunction>
    TFunction& Get(const char* Name) const {
        return *reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(GetProcAddress(Library, Name)));
    }

    bool Start() { return Get<TGetCurrentOrder>("GetCurrentOrder")(&Rec, 512, 12, 6); }

    bool RunDialog(const std::vector<WORD>& Keys) {
        // The dialog runs on the calling thread and blocks it, so the typing needs a thread of its
        // own. The jthread joins when it goes out of scope, so no typing outlasts this call.
        const std::jthread User(TypeIntoDialog, Keys);
        return Get<TSetFrameLayout>("SetFrameLayout")(&Rec, 512, 12, 6);
    }

    // Members are set up in this order and before the constructor's body, so the library and the
    // window exist before the scratch installation does.
    HMODULE Library = LoadLibraryW(L"Quadrell.dll");
    HWND Window = CreateWindowW(L"STATIC", L"CT Image Viewer", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
    TScratch Scratch;
    TLayoutRecord Rec{};
};

TEST_F(Host, StartsWithANoticeAndSwitchesTheFormat) {
    std::string Version(8, '\xFF');
    Get<TGetVersionNo>("GetVersionNo")(Version.data());
    // The eighth byte keeps its FF: the version is seven characters with no terminator.
    EXPECT_EQ(Version, "2.0.9.6\xFF");

    EXPECT_TRUE(Start());
    // An empty installation gives one notice with code 2, file not found, and yet a successful
    // start.
    EXPECT_THAT(Notices, testing::ElementsAre(testing::HasSubstr(L"(CODE = 2)\n")));
    EXPECT_EQ(ReadKey(UsesPath, "UserInformation", L"Version"), "V1.93");
    EXPECT_TRUE(Get<TChgFrameFormat>("ChgFrameFormat")(&Rec, 512, 5));
    EXPECT_EQ(GetFrame(Rec, 1), (TFrameRect{57, 171, 170, 170}));

    Get<TInitIdPosTable>("InitIdPosTable")(Rec.Overlay.IdPosTable, -1, 20, 10);
    Get<TInitWlPosTable>("InitWlPosTable")(&Rec.Overlay, 20, 10);
    EXPECT_EQ(+Rec.Overlay.IdPosTable[0].Width, 260);
    EXPECT_EQ(+Rec.Overlay.WlPosTable[0].Y, 120);
}

TEST_F(Host, TakesCodePage932PathsAndNullPointers) {
    // The folder name's second byte in code page 932 equals a backslash, which tests that paths
    // are not split byte by byte.
    EXPECT_TRUE(Get<TMakeDetailIdDefault>("MakeDetailIdDefault")(Sjis(L"表\\FrIdDefault.ini").c_str()));
    EXPECT_TRUE(Get<TMakeUsesIniFile>("MakeUsesIniFile")(Sjis(L"表\\Uses.ini").c_str()));
    EXPECT_TRUE(Exists(L"表/Uses.ini"));
    // A null pointer must give a plain false and not a crash.
    EXPECT_FALSE(Get<TMakeUsesIniFile>("MakeUsesIniFile")(nullptr));
    EXPECT_FALSE(Get<TGetCurrentOrder>("GetCurrentOrder")(nullptr, 512, 12, 6));
    EXPECT_FALSE(Get<TSetFrameLayout>("SetFrameLayout")(nullptr, 512, 12, 6));
}

TEST_F(Host, LockedFilesFailAndStayAsTheyWere) {
    const auto Lock = [](const std::wstring& Path) {
        PutFile(Path, "kept");
        return CreateFileW(Path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    };
    // Both files stay locked throughout the two calls, since the handles share nothing.
    const std::array Locks{Lock(LayoutPath), Lock(DefaultPath)};
    EXPECT_TRUE(Start());
    EXPECT_FALSE(Get<TMakeDetailIdDefault>("MakeDetailIdDefault")(Sjis(DefaultPath).c_str()));
    // The locks go before GetFile, which has to open one of these files.
    std::ranges::for_each(Locks, CloseHandle);
    // Code 32 is a sharing violation, and a start that meets it still returns true.
    EXPECT_THAT(Notices, testing::ElementsAre(testing::HasSubstr(L"(CODE = 32)")));
    EXPECT_EQ(GetFile(DefaultPath), "kept");
    EXPECT_THAT(ListFileNames(), testing::ElementsAre("FrIdDefault.ini", "FrameLayout.dat"));
}

TEST_F(Host, DialogStoresOnEnterAndNotOnEscape) {
    Start();
    // The same keys are used twice and only the last differs, so the missing file after Escape and
    // the stored one after Enter come down to that key alone.
    EXPECT_FALSE(RunDialog({VK_TAB, VK_TAB, VK_DOWN, VK_ESCAPE}));
    EXPECT_FALSE(Exists(LayoutPath));
    EXPECT_TRUE(RunDialog({VK_TAB, VK_TAB, VK_DOWN, VK_RETURN}));
    EXPECT_EQ(+Rec.FrameCount, 6);
    EXPECT_EQ(GetFile(LayoutPath).size(), 8268U);
    // The host's window must accept input again once the dialog has gone.
    EXPECT_TRUE(IsWindowEnabled(Window));
}

} // namespace
} // namespace quadrell::test
