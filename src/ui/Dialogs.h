// Message and input boxes. They are forms of our own, because the system's boxes take their captions from
// the language of Windows, and its yes/no box does not answer Esc.
#pragma once

#include "ui/Form.h"

namespace quadrell::ui {

/// Without a caption, the box is titled for its icon.
void ShowMessage(TIcon Icon, std::wstring_view Text, std::wstring_view Caption = {});

/// Yes is the default. Esc and the close box count as No.
bool AskYesNo(std::wstring_view Question);

/// Gives mrYes, mrNo or mrCancel.
TModalResult AskYesNoCancel(std::wstring_view Question);

/// None when the user cancels.
std::optional<std::wstring> AskForText(std::wstring_view Caption, std::wstring_view Prompt);

} // namespace quadrell::ui
