/*
 * Sets up what the windows share: the common controls, the panel class, a device context for
 * measuring text and a cache of fonts. CreatePeer finds a control's kind at run time and calls the
 * matching MakePeer. The desktop must exist before the first peer and outlive the last, because
 * windows use its class and its fonts.
 */
#include "ui/win32/Win32Desktop.h"

#include "platform/win32/Module.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/MakeDesktop.h"
#include "ui/win32/Peers.h"

#include <commctrl.h>

namespace quadrell::ui::win32 {
namespace {

/// The peer for the first of the kinds that Control is of.
template <class TKind, class... TFurtherKinds>
std::unique_ptr<TPeer> MakePeerByKind(TWinControl& Control) {
    // The last kind is not tested. If the control is not of that kind either, the reference cast
    // throws std::bad_cast.
    if constexpr (sizeof...(TFurtherKinds) > 0)
        if (!dynamic_cast<TKind*>(&Control))
            return MakePeerByKind<TFurtherKinds...>(Control);
    return MakePeer(dynamic_cast<TKind&>(Control));
}

} // namespace

TCommonControls::TCommonControls() {
    ACTCTXW Source{};
    Source.cbSize = sizeof Source;
    Source.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    Source.hModule = GetOwnModule();
    Source.lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID;
    HANDLE Created = CreateActCtxW(&Source);
    Require(Created != INVALID_HANDLE_VALUE);
    Context.reset(Created);
    // Activation holds for the calling thread and must come before the classes are registered and
    // windows are made.
    Require(ActivateActCtx(Created, &Cookie));

    const INITCOMMONCONTROLSEX Classes{sizeof Classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&Classes);
}

TCommonControls::~TCommonControls() {
    // Runs before the member Context releases the context that is active here.
    DeactivateActCtx(0, Cookie);
}

// An owner must be a top-level window, so a child's handle is replaced by its root. A handle that
// is no window gives no owner.
TWin32Desktop::TWin32Desktop(HWND Owner) : Owner(IsWindow(Owner) ? GetAncestor(Owner, GA_ROOT) : nullptr) {
    WNDCLASSW Class{};
    Class.style = CS_DBLCLKS;
    Class.lpfnWndProc = DefWindowProcW; // a peer subclasses its window, whatever the class
    Class.hInstance = GetOwnModule();
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = PanelClassName;
    Require(RegisterClassW(&Class));
}

TWin32Desktop::~TWin32Desktop() {
    UnregisterClassW(PanelClassName, GetOwnModule());
    SetCursor(HostCursor);
}

HFONT TWin32Desktop::GetSharedFont(const TFont& Font) {
    // The first request adds an empty handle and fills it; later ones get the same font. The map
    // keeps ownership, so callers must not delete it.
    TFontHandle& Handle = SharedFonts[Font];
    if (!Handle)
        Handle = MakeFont(Font);
    return Handle.get();
}

int TWin32Desktop::GetPixelsPerInch() {
    return GetDeviceCaps(MeasuringDc.get(), LOGPIXELSY);
}

TSize TWin32Desktop::MeasureText(std::wstring_view Text, const TFont& Font) {
    return TGdiCanvas(MeasuringDc.get()).MeasureText(Text, Font);
}

std::unique_ptr<TPeer> TWin32Desktop::CreatePeer(TWinControl& Control) {
    // A kind stands before those that it derives from.
    return MakePeerByKind<TButton, TCheckBox, TRadioButton, TSpinEdit, TEdit, TMemo, TColorBox, TComboBox, TListBox,
                          TListView, TPageControl, TTabSheet, TGroupBox, TScrollBox, TForm, TPanel>(Control);
}

void TWin32Desktop::ShowHourglass(bool Shown) {
    SetCursor(LoadCursorW(nullptr, Shown ? IDC_WAIT : IDC_ARROW));
}

// In a 64-bit process 0x80000010 becomes 0xFFFFFFFF80000010.
std::unique_ptr<TDesktop> MakeDesktop(std::uint32_t OwnerWindow) {
    // A 32-bit handle is widened with its sign.
    return std::make_unique<TWin32Desktop>(static_cast<HWND>(LongToHandle(static_cast<LONG>(OwnerWindow))));
}

} // namespace quadrell::ui::win32
