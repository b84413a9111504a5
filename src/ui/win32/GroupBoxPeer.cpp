#include "ui/win32/PanelPeer.h"
#include "ui/win32/Peers.h"

#include <uxtheme.h>
#include <vsstyle.h>

namespace quadrell::ui::win32 {
namespace {

/// Windows' own group box is a transparent button, which neither paints a background nor makes a good parent.
class TGroupBoxPeer : public TPanelPeer {
public:
    using TPanelPeer::TPanelPeer;

    void Mirror(TAspect Aspect) override {
        TPanelPeer::Mirror(Aspect);
        Repaint(GetClientArea());
    }

private:
    void PaintFrame(TGdiCanvas& Canvas) override {
        constexpr int CaptionLeft = 9;
        constexpr int CaptionGap = 2;
        TFont Font = Control.GetFont();
        if (!Control.IsEnabled())
            Font.Color = clGrayText;
        const TSize Caption = Canvas.MeasureText(Control.GetText(), Font);

        RECT Frame = ToRect(GetClientArea());
        Frame.top += Caption.Height / 2;
        if (const THandle<HTHEME, CloseThemeData> Theme(OpenThemeData(GetHandle(), L"Button")); Theme)
            DrawThemeBackground(Theme.get(), Canvas.GetDc(), BP_GROUPBOX, GBS_NORMAL, &Frame, nullptr);
        else
            DrawEdge(Canvas.GetDc(), &Frame, EDGE_ETCHED, BF_RECT);

        const TRect Place{CaptionLeft - CaptionGap, 0, Caption.Width + 2 * CaptionGap, Caption.Height};
        Canvas.PaintRect(Place, GetBackground());
        Canvas.PaintText(Place, Control.GetText(), Font, {taCenter});
    }
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TGroupBox& GroupBox) {
    return std::make_unique<TGroupBoxPeer>(GroupBox);
}

} // namespace quadrell::ui::win32
