#include "ui/win32/PanelPeer.h"
#include "ui/win32/Peers.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>

namespace quadrell::ui::win32 {
namespace {

/// The window has tabs only for the pages that are shown, so its indexes are not the pages'.
class TPageControlPeer : public TWindowPeer {
public:
    explicit TPageControlPeer(TPageControl& PageControl)
        : TWindowPeer(PageControl, {WC_TABCONTROLW, WS_CLIPCHILDREN | TCS_MULTILINE, WS_EX_CONTROLPARENT}),
          PageControl(PageControl) {}

    void Mirror(TAspect Aspect) override {
        TWindowPeer::Mirror(Aspect);
        if (Aspect == TAspect::Items)
            MirrorTabs();
        if (Aspect == TAspect::Value) {
            const auto Pages = PageControl.GetShownPages();
            Send(TCM_SETCURSEL, std::ranges::find(Pages, PageControl.GetActivePage()) - Pages.begin());
        }
    }

private:
    void MirrorTabs() {
        Send(TCM_DELETEALLITEMS);
        WPARAM Index = 0;
        for (const TTabSheet* Page : PageControl.GetShownPages()) {
            std::wstring Caption = Page->GetText();
            TCITEMW Tab{};
            Tab.mask = TCIF_TEXT;
            Tab.pszText = Caption.data();
            Send(TCM_INSERTITEMW, Index++, &Tab);
        }

        RECT Display = ToRect(GetClientArea());
        Send(TCM_ADJUSTRECT, FALSE, &Display);
        Display.bottom += 1; // from the margin: with some fonts the tabs are a pixel higher than pages allow for
        for (TTabSheet* Page : PageControl.GetPages())
            Page->SetBounds(FromRect(Display));
    }

    void HandleNotification(const NMHDR& Header) override {
        if (Header.code == TCN_SELCHANGE)
            PageControl.Pick(*PageControl.GetShownPages().at(Send(TCM_GETCURSEL)));
    }

    TPageControl& PageControl;
};

class TTabSheetPeer : public TPanelPeer {
public:
    using TPanelPeer::TPanelPeer;

private:
    /// A themed tab control has light pages.
    TColor GetBackground() const override { return Themed ? clWindow : clBtnFace; }

    bool Themed = THandle<HTHEME, CloseThemeData>(OpenThemeData(GetHandle(), L"Tab")) != nullptr;
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TPageControl& PageControl) {
    return std::make_unique<TPageControlPeer>(PageControl);
}

std::unique_ptr<TPeer> MakePeer(TTabSheet& TabSheet) {
    return std::make_unique<TTabSheetPeer>(TabSheet);
}

} // namespace quadrell::ui::win32
