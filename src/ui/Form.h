#pragma once

#include "ui/Containers.h"

namespace quadrell::ui {

class TButton;

enum TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };

/// A modal dialog in the middle of the screen. Its bounds are those of its client area.
/// It does its own keyboard handling, so that the rules are the same with and without windows.
class TForm : public TPanel {
public:
    TForm(std::wstring_view Caption, TSize ClientSize);

    bool StaysOnTop = false;
    TButton* DefaultButton = nullptr; ///< for Enter, unless another button has the focus
    TEvent<> OnShow;

    /// Esc and the close box give mrCancel. The controls keep their state afterwards.
    TModalResult ShowModal();
    void Close(TModalResult Result) { ModalResult = Result; }
    TModalResult GetModalResult() const { return ModalResult; }

    /// By name, without regard to letter case. None when it is missing or of another kind.
    template <class TKind>
    TKind* FindComponent(std::wstring_view ComponentName) {
        return dynamic_cast<TKind*>(FindByName(ComponentName));
    }

    TControl& GetActiveControl() const { return *ActiveControl; }
    void SetActiveControl(TControl& Control);
    /// If the focus is on Control or inside it, its parent gets it.
    void MoveFocusOutOf(TControl& Control);
    /// The window that has the system's focus for the active control.
    TWinControl& GetFocusWindow() const;
    TButton* GetButtonForEnter() const;

    /// The user's keyboard. False when the key is left to the window of the active control.
    bool PressKey(int Key, TShiftState Shift);

    bool HandleKey(int Key, TShiftState Shift) override;

private:
    TControl* FindByName(std::wstring_view ComponentName);
    void FocusNextTabStop(bool Forward);
    bool PressAccelerator(int Key);

    TControl* ActiveControl = this;
    TModalResult ModalResult = mrNone;
};

} // namespace quadrell::ui
