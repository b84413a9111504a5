/*
 * Sets up edit fields and keeps a spin edit's number in its text alone. GetValue parses and clamps
 * that text at each call, and SetValue clamps before writing, so no separate number can fall out
 * of step.
 */
#include "ui/Edits.h"

#include "text/Cp932.h"

#include <algorithm>

namespace quadrell::ui {

TEdit::TEdit(TControlInit Init, TEditOptions Options) : TWinControl(std::move(Init)), Options(Options) {
    TabStop = !Options.ReadOnly;
}

TSpinEdit::TSpinEdit(TControlInit Init, TSpinOptions Range)
    : TEdit(std::move(Init), {.MaxLength = static_cast<int>(std::to_string(Range.MaxValue).size())}), Range(Range) {
    SetValue(Range.MinValue);
}

int TSpinEdit::GetValue() const {
    // Typed text is left as it is: with a maximum of 100, "500" stays on show but reads as 100.
    return std::clamp(ReadDecimal(ToCp932(GetText())).value_or(Range.MinValue), Range.MinValue, Range.MaxValue);
}

void TSpinEdit::SetValue(int Value) {
    SetText(std::to_wstring(std::clamp(Value, Range.MinValue, Range.MaxValue)));
}

bool TSpinEdit::HandleKey(int Key, TShiftState Shift) {
    // False leaves the key to others.
    if ((Key != vkUp && Key != vkDown) || Shift != 0)
        return false;
    Step(Key == vkUp ? 1 : -1);
    return true;
}

void TMemo::SetLines(std::initializer_list<std::wstring_view> Lines) {
    std::wstring Joined;
    for (const std::wstring_view Line : Lines)
        Joined.append(Joined.empty() ? L"" : L"\r\n").append(Line);
    SetText(Joined);
}

} // namespace quadrell::ui
