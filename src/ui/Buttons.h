#pragma once

#include "ui/Form.h"

#include <deque>

namespace quadrell::ui {

class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TControlInit Init);

    TEvent<> OnClick;

    /// The user clicked it.
    virtual void Click() { OnClick(); }

    /// The arrow keys go round the buttons of one parent.
    bool HandleKey(int Key, TShiftState Shift) override;
    bool HandleAccelerator() override;
};

class TButton : public TButtonControl {
public:
    /// A click closes the form with Result, unless that is mrNone.
    explicit TButton(TControlInit Init, TModalResult Result = mrNone)
        : TButtonControl(std::move(Init)), Result(Result) {}

    void Click() override;

private:
    TModalResult Result;
};

class TCheckBox : public TButtonControl {
public:
    using TButtonControl::TButtonControl;

    bool IsChecked() const { return Checked; }
    /// A change raises OnClick, just as the user's does.
    void SetChecked(bool Value);
    void Click() override { SetChecked(!Checked); }

private:
    bool Checked = false;
};

/// At most one among those of a parent is checked. All may be off.
class TRadioButton : public TButtonControl {
public:
    using TButtonControl::TButtonControl;

    bool IsChecked() const { return Checked; }
    /// Becoming checked raises OnClick.
    void SetChecked(bool Value);
    void Click() override { SetChecked(true); }

    /// A group has one tab stop: the checked button or, failing that, the first.
    bool IsTabStop() const override;

private:
    bool Checked = false;
};

/// A group box that makes and arranges its own radio buttons.
class TRadioGroup : public TGroupBox {
public:
    TRadioGroup(TControlInit Init, std::initializer_list<std::wstring_view> Items, int ItemIndex, int Columns);

    TEvent<> OnClick;

    /// -1 when no button is checked.
    int GetItemIndex() const;
    /// Held to -1 and the last index.
    void SetItemIndex(int Index);
    void SetColumns(int Value) { Change(Columns, Value, TAspect::Bounds); }

protected:
    void NoteChange(TAspect Aspect) override;

private:
    void ArrangeButtons();

    int Columns;
    std::deque<TRadioButton> Buttons;
};

} // namespace quadrell::ui
