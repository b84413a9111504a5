// An example host: it draws the record's frames, switches formats, opens the dialog and shows notices.
// Whenever the layout changes, it also prints it.
#include <quadrell/quadrell.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

// Both the matrix passed to the library and the side of the black image area in pixels.
constexpr int Matrix = 512;
constexpr int LineHeight = 12;
constexpr int CharWidth = 6;
constexpr int SideWidth = 220; // the room beside the images, in which their area moves
constexpr int StatusHeight = 44;

// The commands 1 to 9 are the format numbers.
constexpr int SettingsCommand = 100;
// The order is that of the library's format numbers: index + 1 is the format, the menu command and
// the key. "3 x 2" at index 4 is format 5.
constexpr std::array FormatNames{L"1 x 1", L"2 x 1", L"1 x 2", L"2 x 2", L"3 x 2",
                                 L"2 x 3", L"3 x 3", L"4 x 4", L"5 x 5"};

// Set once in WinMain, before the first GetExport.
HMODULE Library = nullptr;
// The one record that the library fills and the painting reads. It has to outlive every call, so
// it is not a local of a handler.
TLayoutRecord Rec{};
std::wstring Status = L"Keys 1 to 9 switch the format. F2 opens the settings.";

// The cast checks nothing: TFunction must be the type declared for the export of that name.
template <class TFunction>
TFunction& GetExport(const char* Name) {
    return *reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(GetProcAddress(Library, Name)));
}

/// Stored values are passed on unchecked, so a host must not trust the count.
int GetFrameCount() {
    // The plus makes a copy, since clamp takes references and a packed member may be unaligned. A
    // count of 40 gives 25, and -1 gives 0.
    return std::clamp<int>(+Rec.FrameCount, 0, QUADRELL_FRAME_SLOTS);
}

void ShowLayout(HWND Window) {
    std::printf("Layout: %d x %d\n", Rec.Settings.Rows, Rec.Settings.Columns);
    for (int Index = 0; Index < GetFrameCount(); ++Index) {
        const TFrameSlot& Frame = Rec.Frames[Index];
        std::printf("  frame %2d at %3d, %3d, size %d x %d\n", Index + 1, Frame.Left, Frame.Top, Frame.Width,
                    Frame.Height);
    }
    // Without this, the text would wait in the buffer when the output goes to a pipe or a file.
    std::fflush(stdout);
    // TRUE erases the background too, so the old image area vanishes when the area moves sideways.
    InvalidateRect(Window, nullptr, TRUE);
}

void ShowNotice(HWND Window, const THostNotice& Notice) {
    // One wide character for each byte is enough, as code page 932 needs at least one byte for
    // each.
    std::array<wchar_t, sizeof Notice.Text> Text{};
    MultiByteToWideChar(932, 0, Notice.Text, -1, Text.data(), Text.size());
    // Copied, because the notice is valid only while its message is handled, and the painting
    // comes later.
    Status = Text.data();
    InvalidateRect(Window, nullptr, TRUE);
}

void PaintFrames(HDC Dc) {
    // Positions 0, 1 and 2 give 0, 110 and 220 pixels; other stored values are pulled to the
    // nearest of these.
    const int AreaLeft = std::clamp<int>(+Rec.Settings.ImageAreaPos, 0, 2) * SideWidth / 2;
    SelectObject(Dc, GetStockObject(BLACK_BRUSH));
    Rectangle(Dc, AreaLeft, 0, AreaLeft + Matrix, Matrix);
    SelectObject(Dc, GetStockObject(DKGRAY_BRUSH));
    SelectObject(Dc, GetStockObject(DC_PEN));
    SetDCPenColor(Dc, Rec.PenColor);
    SetTextColor(Dc, RGB(255, 255, 255));
    for (int Index = 0; Index < GetFrameCount(); ++Index) {
        const TFrameSlot& Frame = Rec.Frames[Index];
        RECT Box{AreaLeft + Frame.Left, Frame.Top, AreaLeft + Frame.Left + Frame.Width, Frame.Top + Frame.Height};
        // Drawn one pixel smaller on each side, so two black pixels remain between frames that
        // touch.
        Rectangle(Dc, Box.left + 1, Box.top + 1, Box.right - 1, Box.bottom - 1);
        DrawTextW(Dc, std::to_wstring(Index + 1).c_str(), -1, &Box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// BeginPaint marks the window as painted; without it Windows would keep sending WM_PAINT. The font
// and the transparent text mode set here also apply to the frame numbers, since PaintFrames draws
// on the same device context.
void Paint(HWND Window) {
    PAINTSTRUCT Job{};
    HDC Dc = BeginPaint(Window, &Job);
    SelectObject(Dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(Dc, TRANSPARENT);
    RECT StatusArea{8, Matrix + 6, Matrix + SideWidth, Matrix + StatusHeight};
    DrawTextW(Dc, Status.c_str(), -1, &StatusArea, DT_NOPREFIX);
    PaintFrames(Dc);
    EndPaint(Window, &Job);
}

// Menu and keyboard both end here. Any command but the settings is passed on as a format number,
// and the layout is shown again only if the library reports a change: a dialog that was not closed
// with OK leaves the window as it is.
void RunCommand(HWND Window, int Command) {
    const bool Changed = Command == SettingsCommand
                             ? GetExport<TSetFrameLayout>("SetFrameLayout")(&Rec, Matrix, LineHeight, CharWidth)
                             : GetExport<TChgFrameFormat>("ChgFrameFormat")(&Rec, Matrix, Command);
    if (Changed)
        ShowLayout(Window);
}

LRESULT CALLBACK HandleMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message == QUADRELL_NOTICE_MESSAGE)
        ShowNotice(Window, *reinterpret_cast<const THostNotice*>(LParam));
    else if (Message == WM_PAINT)
        Paint(Window);
    else if (Message == WM_COMMAND)
        RunCommand(Window, LOWORD(WParam));
    else if (Message == WM_KEYDOWN && WParam >= '1' && WParam <= '9')
        RunCommand(Window, static_cast<int>(WParam - '0'));
    else if (Message == WM_KEYDOWN && WParam == VK_F2)
        RunCommand(Window, SettingsCommand);
    else if (Message == WM_DESTROY)
        PostQuitMessage(0);
    else
        return DefWindowProcW(Window, Message, WParam, LParam);
    return 0;
}

// The popup belongs to the bar once it is appended, and the bar to its window, which destroys
// both. The text after the tab shows the key in a column of its own.
HMENU MakeMenu() {
    HMENU Formats = CreatePopupMenu();
    for (std::size_t Index = 0; Index < FormatNames.size(); ++Index)
        AppendMenuW(Formats, MF_STRING, Index + 1, (FormatNames[Index] + (L"\t" + std::to_wstring(Index + 1))).c_str());
    HMENU Bar = CreateMenu();
    AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Formats), L"&Format");
    AppendMenuW(Bar, MF_STRING, SettingsCommand, L"&Settings (F2)");
    return Bar;
}

HWND MakeWindow(HINSTANCE Instance) {
    WNDCLASSW Class{};
    Class.lpfnWndProc = HandleMessage;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.lpszClassName = L"ExampleViewer";
    RegisterClassW(&Class);

    constexpr DWORD Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
    RECT Size{0, 0, Matrix + SideWidth, Matrix + StatusHeight};
    // Size starts as the client area, 732 x 556, and grows by the frame, the caption and, because
    // of TRUE, the menu bar. Its left and top turn negative, hence the subtractions below.
    AdjustWindowRect(&Size, Style, TRUE);
    // The library finds the receiver of its notices by this title.
    return CreateWindowW(Class.lpszClassName, L"CT Image Viewer", Style, CW_USEDEFAULT, CW_USEDEFAULT,
                         Size.right - Size.left, Size.bottom - Size.top, nullptr, MakeMenu(), Instance, nullptr);
}

} // namespace

// The order matters: the library is loaded before anything looks up an export, and the window
// exists before its handle goes into the record. The first painting waits for the message loop, by
// which time the record is filled.
int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
    Library = LoadLibraryW(L"Quadrell.dll");
    if (!Library) {
        std::fputs("Quadrell.dll could not be loaded.\n", stderr);
        return 1;
    }
    // The library copies 7 bytes without a terminator; the eighth stays zero and ends the string.
    std::array<char, 8> Version{};
    GetExport<TGetVersionNo>("GetVersionNo")(Version.data());
    std::printf("Quadrell %s\n", Version.data());

    HWND Window = MakeWindow(Instance);
    Rec.HostWindow = HandleToULong(Window);
    GetExport<TGetCurrentOrder>("GetCurrentOrder")(&Rec, Matrix, LineHeight, CharWidth);
    ShowLayout(Window);

    // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop.
    for (MSG Message{}; GetMessageW(&Message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    FreeLibrary(Library);
    return 0;
}
