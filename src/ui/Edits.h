#pragma once

#include "ui/Control.h"

namespace quadrell::ui {

struct TEditOptions {
    bool ReadOnly = false; ///< and then no tab stop
    int MaxLength = 260;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TControlInit Init, TEditOptions Options = {});

    const TEditOptions Options;
};

struct TSpinOptions {
    int MinValue = 0;
    int MaxValue = 0;
    int Increment = 1;
};

class TSpinEdit : public TEdit {
public:
    /// Starts at the minimum, and takes as many characters as the maximum has.
    TSpinEdit(TControlInit Init, TSpinOptions Range);

    /// Always within the range. A text that is no number reads as the minimum.
    int GetValue() const;
    void SetValue(int Value);

    /// The user pressed an arrow: 1 is up and -1 is down.
    void Step(int Direction) { SetValue(GetValue() + Direction * Range.Increment); }
    bool HandleKey(int Key, TShiftState Shift) override;

private:
    TSpinOptions Range;
};

/// Lines of text, only to be read.
class TMemo : public TWinControl {
public:
    explicit TMemo(TControlInit Init) : TWinControl(std::move(Init)) {}

    void SetLines(std::initializer_list<std::wstring_view> Lines);
};

} // namespace quadrell::ui
