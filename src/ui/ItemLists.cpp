#include "ui/ItemLists.h"

#include "text/Cp932.h"

#include <algorithm>
#include <utility>

namespace quadrell::ui {

TItemList::TItemList(TControlInit Init, std::vector<std::wstring> Items)
    : TWinControl(std::move(Init)), Items(std::move(Items)) {
    TabStop = true;
}

void TItemList::SetItems(std::vector<std::wstring> Value) {
    const int Index = std::exchange(ItemIndex, -1);
    Change(Items, std::move(Value), TAspect::Items);
    SetItemIndex(Index);
}

void TItemList::SetItemIndex(int Index) {
    Change(ItemIndex, Index >= 0 && Index < std::ssize(Items) ? Index : -1, TAspect::Value);
}

void TItemList::Pick(int Index) {
    SetItemIndex(Index);
    OnChange();
}

TColorBox::TColorBox(TControlInit Init, const std::vector<TColor>& Listed, TColor DefaultColor)
    : TComboBox(std::move(Init)), Colors{DefaultColor} {
    std::vector<std::wstring> Names{L"カスタム..."};
    for (const TColor Entry : Listed) {
        Colors.push_back(Entry);
        Names.push_back(FromCp932(ColorToString(Entry)));
    }
    SetItems(std::move(Names));
    SetSelectedColor(DefaultColor);
}

std::optional<TColor> TColorBox::GetSelectedColor() const {
    return GetItemIndex() >= 0 ? std::optional(Colors[GetItemIndex()]) : std::nullopt;
}

void TColorBox::SetSelectedColor(TColor Value) {
    const auto Listed = std::find(Colors.begin() + 1, Colors.end(), Value);
    if (Listed == Colors.end())
        Change(Colors[CustomIndex], Value, TAspect::Look);
    SetItemIndex(Listed != Colors.end() ? static_cast<int>(Listed - Colors.begin()) : CustomIndex);
}

void TColorBox::Pick(int Index) {
    if (Index == CustomIndex) {
        const auto Chosen = GetDesktop().AskForColor(GetSelectedColor().value_or(Colors[CustomIndex]));
        if (!Chosen) {
            NoteChange(TAspect::Value); // the window goes back to the entry that it had
            return;
        }
        Change(Colors[CustomIndex], *Chosen, TAspect::Look);
    }
    TComboBox::Pick(Index);
}

} // namespace quadrell::ui
