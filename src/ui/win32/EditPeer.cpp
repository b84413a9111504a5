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

/// The arrows are the edit's sibling, in the right end of its bounds: an edit would paint over a child.
class TSpinEditPeer : public TEditPeer {
public:
    explicit TSpinEditPeer(TSpinEdit& SpinEdit)
        : TEditPeer(SpinEdit, ES_NUMBER), SpinEdit(SpinEdit),
          Arrows(Require(CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_CLIPSIBLINGS | UDS_WRAP, 0, 0, 0, 0,
                                         GetParent(GetHandle()), nullptr, GetOwnModule(), nullptr))) {
        // Their own position only goes round; they report the direction.
        SendMessageW(Arrows.get(), UDM_SETRANGE32, 0, 100);
        TakeNotificationsOf(Arrows.get());
    }

    void Mirror(TAspect Aspect) override {
        const bool Stepped = Aspect == TAspect::Text && ReadWindowText() != Control.GetText();
        TEditPeer::Mirror(Aspect);
        if (Stepped)
            Send(EM_SETSEL, 0, -1); // or the next digit typed would go in front of the number
        if (Aspect == TAspect::Enabled)
            EnableWindow(Arrows.get(), Control.IsEnabled());
        if (Aspect == TAspect::Visible)
            ShowWindow(Arrows.get(), Control.IsVisible() ? SW_SHOW : SW_HIDE);
    }

private:
    void Place(const TRect& Bounds) override {
        constexpr int ArrowsWidth = 16;
        const int EditWidth = Bounds.Width - ArrowsWidth;
        TEditPeer::Place({Bounds.Left, Bounds.Top, EditWidth, Bounds.Height});
        MoveWindow(Arrows.get(), Bounds.Left + EditWidth, Bounds.Top, ArrowsWidth, Bounds.Height, TRUE);
    }

    void HandleNotification(const NMHDR& Header) override {
        if (Header.code != UDN_DELTAPOS)
            return;
        SpinEdit.SetFocus();
        SpinEdit.Step(reinterpret_cast<const NMUPDOWN&>(Header).iDelta > 0 ? 1 : -1);
    }

    void HandleCommand(UINT Code) override {
        TEditPeer::HandleCommand(Code);
        if (Code == EN_KILLFOCUS)
            SpinEdit.SetValue(SpinEdit.GetValue()); // shows what will be stored
    }

    TSpinEdit& SpinEdit;
    TWindowHandle Arrows;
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
