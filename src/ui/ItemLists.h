// Controls in which one of a list of texts is chosen.
#pragma once

#include "ui/Control.h"

namespace quadrell::ui {

class TItemList : public TWinControl {
public:
    explicit TItemList(TControlInit Init, std::vector<std::wstring> Items = {});

    /// For the user's choices only.
    TEvent<> OnChange;

    const std::vector<std::wstring>& GetItems() const { return Items; }
    /// Keeps the index if there is still such an item.
    void SetItems(std::vector<std::wstring> Value);

    /// -1 for none, which is also what an index without an item sets.
    int GetItemIndex() const { return ItemIndex; }
    void SetItemIndex(int Index);
    std::wstring GetSelectedText() const { return ItemIndex >= 0 ? Items[ItemIndex] : L""; }

    /// The user chose an item.
    virtual void Pick(int Index);

private:
    std::vector<std::wstring> Items;
    int ItemIndex = -1;
};

/// A drop-down list.
class TComboBox : public TItemList {
public:
    using TItemList::TItemList;
};

/// A drop-down list with a swatch for each colour, listed by identifier. Choosing the first entry asks for
/// a custom colour, which that entry then carries.
class TColorBox : public TComboBox {
public:
    static constexpr int CustomIndex = 0;

    TColorBox(TControlInit Init, const std::vector<TColor>& Listed, TColor DefaultColor);

    TColor GetItemColor(int Index) const { return Colors.at(Index); }
    std::optional<TColor> GetSelectedColor() const;
    void SetSelectedColor(TColor Value);

    void Pick(int Index) override;

private:
    std::vector<TColor> Colors;
};

/// Its lines can be dragged within it.
class TListBox : public TItemList {
public:
    TListBox(TControlInit Init, int ItemHeight) : TItemList(std::move(Init)), ItemHeight(ItemHeight) {}

    const int ItemHeight;
    /// With the index of the line under the pointer, or -1.
    TEvent<int> OnDragDrop;
};

} // namespace quadrell::ui
