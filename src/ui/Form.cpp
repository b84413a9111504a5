#include "ui/Form.h"

#include "platform/ScopeExit.h"
#include "text/Cp932.h"
#include "ui/Buttons.h"
#include "ui/PageControl.h"

#include <algorithm>

namespace quadrell::ui {

TForm::TForm(std::wstring_view Caption, TSize ClientSize)
    : TPanel({.Bounds = {0, 0, ClientSize.Width, ClientSize.Height}, .Text = std::wstring(Caption)}) {}

TModalResult TForm::ShowModal() {
    ModalResult = mrNone;
    OnShow();
    if (ActiveControl == this)
        FocusNextTabStop(true);
    const TScopeExit Dismantle([this] { DestroyWindows(); });
    GetDesktop().RunModal(*this);
    return ModalResult;
}

TControl* TForm::FindByName(std::wstring_view ComponentName) {
    const std::wstring Wanted = ToUpper(ComponentName);
    for (TControl* Control : ListControls(*this))
        if (ToUpper(Control->Name) == Wanted)
            return Control;
    return nullptr;
}

void TForm::SetActiveControl(TControl& Control) {
    if (ActiveControl == &Control)
        return;
    TControl* PreviousButton = GetButtonForEnter();
    TWinControl& PreviousWindow = GetFocusWindow();
    const TControl* Previous = std::exchange(ActiveControl, &Control);

    // A control without a window has its focus rectangle painted by its parent.
    if (Previous != &PreviousWindow && PreviousWindow.GetPeer())
        PreviousWindow.GetPeer()->Repaint(Previous->GetBounds());
    if (TPeer* Window = GetFocusWindow().GetPeer()) {
        Window->TakeFocus();
        if (ActiveControl != &GetFocusWindow())
            Window->Repaint(ActiveControl->GetBounds());
    }
    if (PreviousButton != GetButtonForEnter())
        for (TControl* Other : ListControls(*this))
            if (const auto* Button = dynamic_cast<TButton*>(Other); Button && Button->GetPeer())
                Button->GetPeer()->Mirror(TAspect::Value);

    for (TControl* Outer = Control.GetParent(); Outer; Outer = Outer->GetParent())
        if (auto* ScrollBox = dynamic_cast<TScrollBox*>(Outer))
            ScrollBox->ScrollInView(Control);
    Control.OnEnter();
}

void TForm::MoveFocusOutOf(TControl& Control) {
    if (Control.Contains(ActiveControl) && Control.GetParent())
        SetActiveControl(*Control.GetParent());
}

TWinControl& TForm::GetFocusWindow() const {
    auto* Window = dynamic_cast<TWinControl*>(ActiveControl);
    return Window ? *Window : *ActiveControl->GetParent();
}

TButton* TForm::GetButtonForEnter() const {
    auto* Focused = dynamic_cast<TButton*>(ActiveControl);
    return Focused ? Focused : DefaultButton;
}

bool TForm::PressKey(int Key, TShiftState Shift) {
    for (TControl* Control = ActiveControl; Control; Control = Control->GetParent())
        if (Control->HandleKey(Key, Shift))
            return true;
    return false;
}

bool TForm::HandleKey(int Key, TShiftState Shift) {
    if (Key == vkTab && (Shift & ~ssShift) == 0) {
        FocusNextTabStop(Shift == 0);
        return true;
    }
    if (Key == vkEscape && Shift == 0) {
        Close(mrCancel);
        return true;
    }
    if (TButton* Button = GetButtonForEnter(); Button && Key == vkReturn && Shift == 0)
        return Button->CanFocus() && Button->HandleAccelerator();

    // Where letters are not typed, an accelerator needs no Alt.
    const bool OnButton = dynamic_cast<TButtonControl*>(ActiveControl) != nullptr;
    if (Key >= 'A' && Key <= 'Z' && (Shift == ssAlt || (Shift == 0 && OnButton)))
        return PressAccelerator(Key);

    // Ctrl+Tab turns the pages also while the focus is outside them.
    for (TControl* Child : GetChildren())
        if (auto* Pages = dynamic_cast<TPageControl*>(Child))
            return Pages->HandleKey(Key, Shift);
    return false;
}

void TForm::FocusNextTabStop(bool Forward) {
    std::vector<TControl*> Controls = ListControls(*this);
    if (!Forward)
        std::ranges::reverse(Controls);
    std::rotate(Controls.begin(), std::ranges::find(Controls, ActiveControl) + 1, Controls.end());
    const auto Next =
        std::ranges::find_if(Controls, [](TControl* Control) { return Control->IsTabStop() && Control->CanFocus(); });
    if (Next != Controls.end())
        SetActiveControl(**Next);
}

bool TForm::PressAccelerator(int Key) {
    const std::wstring Mark{L'&', static_cast<wchar_t>(Key)};
    return std::ranges::any_of(ListControls(*this), [&](TControl* Control) {
        return Control->GetText().find(Mark) != std::wstring::npos && Control->CanFocus() &&
               Control->HandleAccelerator();
    });
}

} // namespace quadrell::ui
