/*
 * Implements push buttons, check boxes, radio buttons and a group box that makes its own radio
 * buttons. Buttons under one parent form a group found by scanning the parent's children, so no
 * list of members has to be kept up to date. Arrow keys move the focus within that group, and
 * radio buttons use it to clear each other. A radio group passes its buttons' clicks on to its own
 * OnClick.
 */
#include "ui/Buttons.h"

#include <algorithm>

namespace quadrell::ui {
namespace {

/// Control itself is one of them.
template <class TKind>
std::vector<TKind*> ListSiblings(const TControl& Control) {
    std::vector<TKind*> Siblings;
    for (TControl* Child : Control.GetParent()->GetChildren())
        if (auto* Sibling = dynamic_cast<TKind*>(Child))
            Siblings.push_back(Sibling);
    return Siblings;
}

template <class TKind>
std::vector<TKind*> ListUsableSiblings(const TControl& Control) {
    std::vector<TKind*> Siblings = ListSiblings<TKind>(Control);
    std::erase_if(Siblings, [](const TKind* Sibling) { return !Sibling->IsVisible() || !Sibling->IsEnabled(); });
    return Siblings;
}

} // namespace

TButtonControl::TButtonControl(TControlInit Init) : TWinControl(std::move(Init)) {
    TabStop = true;
}

bool TButtonControl::HandleKey(int Key, TShiftState Shift) {
    // Relies on the key codes running left, up, right, down: the first two step back, the others
    // forward.
    if (Key < vkLeft || Key > vkDown || Shift != 0)
        return false;
    const auto Group = ListUsableSiblings<TButtonControl>(*this);
    const std::size_t Own = std::ranges::find(Group, this) - Group.begin();
    // Adding the size less one steps back without going below zero: from button 0 of 3, (0 + 2) %
    // 3 is 2. Both ends wrap around.
    TButtonControl* Next = Group[(Own + (Key >= vkRight ? 1 : Group.size() - 1)) % Group.size()];
    Next->SetFocus();
    if (dynamic_cast<TRadioButton*>(Next))
        Next->Click();
    return true;
}

bool TButtonControl::HandleAccelerator() {
    Click();
    return true;
}

void TButton::Click() {
    // A button with a result calls Close on its form first, and OnClick still runs afterwards.
    if (Result != mrNone)
        FindForm()->Close(Result);
    OnClick();
}

void TCheckBox::SetChecked(bool Value) {
    // Leaving here when nothing changes keeps OnClick to real changes, including those made by
    // code.
    if (Checked == Value)
        return;
    Change(Checked, Value, TAspect::Value);
    OnClick();
}

void TRadioButton::SetChecked(bool Value) {
    if (Checked == Value)
        return;
    if (Value)
        for (TRadioButton* Sibling : ListSiblings<TRadioButton>(*this))
            Sibling->SetChecked(false);
    Change(Checked, Value, TAspect::Value);
    if (Value)
        OnClick();
}

bool TRadioButton::IsTabStop() const {
    // Tab stops once per group, at the checked button or else the first usable one; the arrow keys
    // do the rest.
    const auto Group = ListUsableSiblings<TRadioButton>(*this);
    const auto Chosen = std::ranges::find_if(Group, &TRadioButton::IsChecked);
    return !Group.empty() && this == (Chosen != Group.end() ? *Chosen : Group.front());
}

TRadioGroup::TRadioGroup(TControlInit Init, std::initializer_list<std::wstring_view> Items, int ItemIndex, int Columns)
    : TGroupBox(std::move(Init)), Columns(Columns) {
    // The callback holds the address of this group, so the group must not move while its buttons
    // exist.
    for (const std::wstring_view Item : Items)
        Buttons.emplace_back(TControlInit{.Parent = this, .Text = std::wstring(Item)}).OnClick = [this] { OnClick(); };
    ArrangeButtons();
    SetItemIndex(ItemIndex);
}

int TRadioGroup::GetItemIndex() const {
    const auto Chosen = std::ranges::find_if(Buttons, &TRadioButton::IsChecked);
    return Chosen != Buttons.end() ? static_cast<int>(Chosen - Buttons.begin()) : -1;
}

void TRadioGroup::SetItemIndex(int Index) {
    const int Count = static_cast<int>(Buttons.size());
    for (int Item = 0; Item < Count; ++Item)
        Buttons[Item].SetChecked(Item == std::min(Index, Count - 1));
}

void TRadioGroup::NoteChange(TAspect Aspect) {
    TGroupBox::NoteChange(Aspect);
    // Runs for any aspect, so that the buttons follow both the size and the enabled state of the
    // group.
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    constexpr int Margin = 8;
    constexpr int CaptionHeight = 14;
    constexpr int ButtonHeight = 18;
    const int Count = static_cast<int>(Buttons.size());
    // Rounded up, and filled column by column: 5 items in 2 columns need 3 rows, and item 3 starts
    // the second column. Columns and the number of items must be at least 1, as both lead to
    // divisors.
    const int Rows = (Count + Columns - 1) / Columns;
    const int Width = (GetBounds().Width - 2 * Margin) / Columns;
    const int Pitch = (GetBounds().Height - CaptionHeight - Margin / 2) / Rows;
    for (int Item = 0; Item < Count; ++Item) {
        // Centres the button in its row: a pitch of 24 leaves 3 above it.
        const int Top = CaptionHeight + Item % Rows * Pitch + (Pitch - ButtonHeight) / 2;
        Buttons[Item].SetBounds({Margin + Item / Rows * Width, Top, Width, ButtonHeight});
        Buttons[Item].SetEnabled(IsEnabled());
    }
}

} // namespace quadrell::ui
