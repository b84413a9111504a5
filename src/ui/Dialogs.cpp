/*
 * Builds message and input boxes from a form that measures its own content. The callers first
 * place icon, text and edit as children of a TBox, then call Ask, which sizes the form around
 * them, adds the buttons and runs it modally. Children added after Ask has measured would not be
 * counted. The box and its controls are locals, so they last just as long as the question.
 */
#include "ui/Dialogs.h"

#include "ui/Buttons.h"
#include "ui/Edits.h"
#include "ui/Graphics.h"

#include <algorithm>
#include <array>

namespace quadrell::ui {
namespace {

constexpr int Margin = 16;
constexpr int IconSide = 32;
constexpr int LineHeight = 18;
constexpr int MaxLineWidth = 520;
constexpr TSize ButtonSize{88, 25};
constexpr int ButtonGap = 8;

constexpr std::array<std::wstring_view, 4> IconCaptions{L"情報", L"確認", L"警告", L"エラー"}; // by TIcon
constexpr std::array<std::wstring_view, 5> ButtonCaptions{L"", L"OK", L"キャンセル", L"はい(&Y)",
                                                          L"いいえ(&N)"}; // by TModalResult

int MeasureWidth(std::wstring_view Text) {
    return GetDesktop().MeasureText(Text, {}).Width;
}

/// Japanese has no blanks to break at, so a long line breaks at any character.
std::vector<std::wstring> BreakLines(std::wstring_view Text) {
    // Starts with one empty line, so that back() is valid from the start and an empty text still
    // gives a line.
    std::vector<std::wstring> Lines(1);
    for (const wchar_t Char : Text) {
        if (Char == L'\n' || MeasureWidth(Lines.back() + Char) > MaxLineWidth)
            Lines.emplace_back();
        if (Char != L'\n')
            Lines.back() += Char;
    }
    return Lines;
}

/// A form that sizes itself to its content, with a centred row of buttons below. The first is the default.
class TBox : public TForm {
public:
    // The bounds stay empty until Ask knows the content.
    explicit TBox(std::wstring_view Caption) : TForm(Caption, {}) {}

    void AddLine(TPoint Place, std::wstring_view Line) {
        Labels.emplace_back(TControlInit{this, {Place.X, Place.Y, MeasureWidth(Line), LineHeight}, std::wstring(Line)});
    }

    TModalResult Ask(std::initializer_list<TModalResult> Answers) {
        // The last button has no gap after it: two answers take 2 * 96 - 8 = 184.
        const int RowWidth = static_cast<int>(Answers.size()) * (ButtonSize.Width + ButtonGap) - ButtonGap;
        // Starts from the button row, so a short text cannot make the form too narrow for it. Two
        // answers give at least 200, thus a form 216 wide with the row starting at (216 - 184) / 2
        // = 16.
        TSize Content{Margin + RowWidth, 0};
        for (const TControl* Child : GetChildren())
            Content = {std::max(Content.Width, Low32(Child->GetBounds().GetRight())),
                       std::max(Content.Height, Low32(Child->GetBounds().GetBottom()))};
        SetBounds({0, 0, Content.Width + Margin, Content.Height + ButtonSize.Height + 2 * Margin});

        TRect Place{(GetBounds().Width - RowWidth) / 2, Content.Height + Margin, ButtonSize.Width, ButtonSize.Height};
        for (const TModalResult Answer : Answers) {
            Buttons.emplace_back(TControlInit{this, Place, std::wstring(ButtonCaptions[Answer])}, Answer);
            Place.Left += ButtonSize.Width + ButtonGap;
        }
        // Answers must not be empty, since the first button is taken here.
        DefaultButton = &Buttons.front();
        return ShowModal();
    }

private:
    // Deques, because the form's child list points at these controls: growing a deque at its end
    // never moves its elements, and controls cannot be copied.
    std::deque<TLabel> Labels;
    std::deque<TButton> Buttons;
};

TModalResult ShowBox(TIcon Icon, std::wstring_view Text, std::initializer_list<TModalResult> Answers,
                     std::wstring_view Caption = {}) {
    TBox Box(Caption.empty() ? IconCaptions[static_cast<int>(Icon)] : Caption);
    TIconImage Picture({&Box, {Margin, Margin, IconSide, IconSide}}, Icon);
    const std::vector<std::wstring> Lines = BreakLines(Text);
    // A single line is centred beside the icon, at 16 + (32 - 18) / 2 = 23. Several lines start
    // level with its top at 16 and run down from there.
    TPoint Place{2 * Margin + IconSide, Margin + (Lines.size() == 1 ? (IconSide - LineHeight) / 2 : 0)};
    for (const std::wstring& Line : Lines) {
        Box.AddLine(Place, Line);
        Place.Y += LineHeight;
    }
    return Box.Ask(Answers);
}

} // namespace

void ShowMessage(TIcon Icon, std::wstring_view Text, std::wstring_view Caption) {
    ShowBox(Icon, Text, {mrOk}, Caption);
}

bool AskYesNo(std::wstring_view Question) {
    // Any result but mrYes counts as a no.
    return ShowBox(TIcon::Question, Question, {mrYes, mrNo}) == mrYes;
}

TModalResult AskYesNoCancel(std::wstring_view Question) {
    return ShowBox(TIcon::Question, Question, {mrYes, mrNo, mrCancel});
}

std::optional<std::wstring> AskForText(std::wstring_view Caption, std::wstring_view Prompt) {
    TBox Box(Caption);
    Box.AddLine({Margin, Margin}, Prompt);
    // Made before Ask adds the buttons, so it is measured with the content and precedes them in
    // tab order. Its text is still there to read once the modal run is over.
    TEdit Edit({&Box, {Margin, Margin + LineHeight + 4, std::max(MeasureWidth(Prompt), 240), 21}});
    if (Box.Ask({mrOk, mrCancel}) != mrOk)
        return std::nullopt;
    return Edit.GetText();
}

} // namespace quadrell::ui
