#pragma once

#include "ui/win32/Gdi.h"
#include "ui/win32/WindowPeer.h"

namespace quadrell::ui::win32 {

/// A window that holds others. It paints the controls that have no window, and hands them the mouse.
class TPanelPeer : public TWindowPeer {
public:
    explicit TPanelPeer(TWinControl& Panel, DWORD Style = 0, DWORD ExStyle = 0);

protected:
    LRESULT HandleMessage(const TMessage& Message) override;
    const std::wstring& GetHintAt(TPoint Point) const override;

    /// Over the background and under the controls.
    virtual void PaintFrame(TGdiCanvas&) {}

private:
    void PaintBuffered();
    void Paint(HDC Dc, const TRect& Area);
    void Release(TMouseButton Button, const TMessage& Message);
    void ShowContextMenu(const TMessage& Message);
    bool ShowHandCursor() const;
    TGraphicControl* FindFocusedGraphic() const;
};

} // namespace quadrell::ui::win32
