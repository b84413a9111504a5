#pragma once

#include "platform/win32/Handle.h"
#include "ui/Desktop.h"

#include <map>

namespace quadrell::ui::win32 {

/// The one window class of our own: every panel and form is of it.
constexpr const wchar_t* PanelClassName = L"Quadrell.Panel";

/// Version 6 of the common controls, by the library's own manifest, while it lives.
class TCommonControls {
public:
    TCommonControls();
    TCommonControls(const TCommonControls&) = delete;
    TCommonControls& operator=(const TCommonControls&) = delete;
    ~TCommonControls();

private:
    THandle<HANDLE, ReleaseActCtx> Context;
    ULONG_PTR Cookie = 0;
};

class TWin32Desktop : public TDesktop {
public:
    explicit TWin32Desktop(HWND Owner);
    ~TWin32Desktop() override;

    static TWin32Desktop& Get() { return static_cast<TWin32Desktop&>(GetDesktop()); }

    /// The window that owns the next dialog: the host's, or the form that is up.
    HWND GetOwner() const { return Owner; }

    /// For windows, which do not copy the font that they are given.
    HFONT GetSharedFont(const TFont& Font);

    int GetPixelsPerInch() override;
    TSize MeasureText(std::wstring_view Text, const TFont& Font) override;
    std::unique_ptr<TPeer> CreatePeer(TWinControl& Control) override;
    void RunModal(TForm& Form) override;
    const TMenuItem* TrackMenu(const TPopupMenu& Menu, TWinControl& Origin, TPoint Point) override;
    std::optional<TFont> AskForFont(const TFont& Initial) override;
    std::optional<TColor> AskForColor(TColor Initial) override;
    void ShowHourglass(bool Shown) override;

private:
    HWND Owner;
    HCURSOR HostCursor = GetCursor();
    TCommonControls CommonControls;
    TMemoryDc MeasuringDc{Require(CreateCompatibleDC(nullptr))};
    std::map<TFont, TFontHandle> SharedFonts;
};

} // namespace quadrell::ui::win32
