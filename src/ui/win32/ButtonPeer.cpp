#include "platform/ScopeExit.h"
#include "ui/win32/Peers.h"
#include "ui/win32/WindowPeer.h"

#include <commctrl.h>

namespace quadrell::ui::win32 {
namespace {

class TButtonPeer : public TWindowPeer {
public:
    TButtonPeer(TButtonControl& Button, DWORD Style) : TWindowPeer(Button, {WC_BUTTONW, Style}), Button(Button) {}

private:
    bool ShowsBackground() const override { return true; }

    LRESULT HandleMessage(const TMessage& Message) override {
        // A radio button reports a click when it merely gets the focus.
        const auto Scope = SetForScope(GainingFocus, GainingFocus || Message.Id == WM_SETFOCUS);
        return TWindowPeer::HandleMessage(Message);
    }

    void HandleCommand(UINT Code) override {
        if (Code == BN_CLICKED && !GainingFocus)
            Button.Click();
    }

    TButtonControl& Button;
    bool GainingFocus = false;
};

class TPushButtonPeer : public TButtonPeer {
public:
    explicit TPushButtonPeer(TButton& Button) : TButtonPeer(Button, BS_PUSHBUTTON) {}

    void Mirror(TAspect Aspect) override {
        TButtonPeer::Mirror(Aspect);
        if (Aspect == TAspect::Value)
            Send(BM_SETSTYLE, Control.FindForm()->GetButtonForEnter() == &Control ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                 TRUE);
    }
};

/// The styles are not the automatic ones: the control decides what is checked.
template <class TToggle>
class TTogglePeer : public TButtonPeer {
public:
    TTogglePeer(TToggle& Toggle, DWORD Style) : TButtonPeer(Toggle, Style), Toggle(Toggle) {}

    void Mirror(TAspect Aspect) override {
        TButtonPeer::Mirror(Aspect);
        if (Aspect == TAspect::Value)
            Send(BM_SETCHECK, Toggle.IsChecked() ? BST_CHECKED : BST_UNCHECKED);
    }

private:
    TToggle& Toggle;
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TButton& Button) {
    return std::make_unique<TPushButtonPeer>(Button);
}

std::unique_ptr<TPeer> MakePeer(TCheckBox& CheckBox) {
    return std::make_unique<TTogglePeer<TCheckBox>>(CheckBox, BS_CHECKBOX);
}

std::unique_ptr<TPeer> MakePeer(TRadioButton& RadioButton) {
    return std::make_unique<TTogglePeer<TRadioButton>>(RadioButton, BS_RADIOBUTTON);
}

} // namespace quadrell::ui::win32
