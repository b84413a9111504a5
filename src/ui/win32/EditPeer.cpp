#include "platform/win32/Module.h"
#include "ui/win32/Peers.h"
#include "ui/win32/WindowPeer.h"

#include <commctrl.h>

namespace quadrell::ui::win32 {
namespace {

class TEditPeer : public TWindowPeer {
public:
    explicit TEditPeer(TEdit& Edit, DWORD Style = 0)
        : TWindowPeer(
              Edit, {WC_EDITW, Style | ES_AUTOHSCROLL | (Edit.Options.ReadOnly ? ES_READONLY : 0), WS_EX_CLIENTEDGE}) {
        Send(EM_LIMITTEXT, Edit.Options.MaxLength);
    }

    /// Reached by the keyboard, the text is selected, ready to be typed over.
    void TakeFocus() override {
        if (GetFocus() != GetHandle())
            Send(EM_SETSEL, 0, -1);
        TWindowPeer::TakeFocus();
    }

protected:
    void HandleCommand(UINT Code) override {
        if (Code == EN_CHANGE)
            Control.SetText(ReadWindowText());
    }
};

/// The arrows are a child of the edit, so they move and hide with it.
class TSpinEditPeer : public TEditPeer {
public:
    explicit TSpinEditPeer(TSpinEdit& SpinEdit) : TEditPeer(SpinEdit, ES_NUMBER | WS_CLIPCHILDREN), SpinEdit(SpinEdit) {
        const TRect Area = GetClientArea();
        Arrows = Require(CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, Area.Width - ArrowsWidth, 0,
                                         ArrowsWidth, Area.Height, GetHandle(), nullptr, GetOwnModule(), nullptr));
        // Their own position stays in the middle of its range; they only report the direction.
        SendMessageW(Arrows, UDM_SETRANGE32, -1, 1);
        SendMessageW(Arrows, UDM_SETPOS32, 0, 0);
    }

    void Mirror(TAspect Aspect) override {
        TEditPeer::Mirror(Aspect);
        if (Aspect == TAspect::Look)
            Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, ArrowsWidth));
        if (Aspect == TAspect::Enabled)
            EnableWindow(Arrows, Control.IsEnabled());
    }

private:
    static constexpr int ArrowsWidth = 16;

    LRESULT HandleMessage(const TMessage& Message) override {
        const auto* Step = reinterpret_cast<const NMUPDOWN*>(Message.LParam);
        if (Message.Id != WM_NOTIFY || Step->hdr.code != UDN_DELTAPOS)
            return TEditPeer::HandleMessage(Message);
        SpinEdit.SetFocus();
        SpinEdit.Step(Step->iDelta > 0 ? 1 : -1);
        return TRUE;
    }

    void HandleCommand(UINT Code) override {
        TEditPeer::HandleCommand(Code);
        if (Code == EN_KILLFOCUS)
            SpinEdit.SetValue(SpinEdit.GetValue()); // shows what will be stored
    }

    TSpinEdit& SpinEdit;
    HWND Arrows = nullptr;
};

/// A disabled edit has grey text, which cannot be read on the memo's grey. So the window stays enabled,
/// and lets the mouse fall through instead.
class TMemoPeer : public TWindowPeer {
public:
    explicit TMemoPeer(TMemo& Memo) : TWindowPeer(Memo, {WC_EDITW, ES_MULTILINE | ES_READONLY, WS_EX_CLIENTEDGE}) {}

    void Mirror(TAspect Aspect) override {
        if (Aspect != TAspect::Enabled)
            TWindowPeer::Mirror(Aspect);
    }

private:
    bool ShowsBackground() const override { return true; }

    LRESULT HandleMessage(const TMessage& Message) override {
        return Message.Id == WM_NCHITTEST ? HTTRANSPARENT : TWindowPeer::HandleMessage(Message);
    }
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TEdit& Edit) {
    return std::make_unique<TEditPeer>(Edit);
}

std::unique_ptr<TPeer> MakePeer(TSpinEdit& SpinEdit) {
    return std::make_unique<TSpinEditPeer>(SpinEdit);
}

std::unique_ptr<TPeer> MakePeer(TMemo& Memo) {
    return std::make_unique<TMemoPeer>(Memo);
}

} // namespace quadrell::ui::win32
