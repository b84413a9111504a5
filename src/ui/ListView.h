#pragma once

#include "ui/Control.h"

#include <deque>

namespace quadrell::ui {

class TListView;

/// A row. A change of its state is reported by its list at once, whether the user or code made it.
class TListItem {
public:
    TListItem(TListView& List, int Index, std::vector<std::wstring> Texts, bool Checked)
        : List(List), Index(Index), Texts(std::move(Texts)), Checked(Checked) {}

    TListView& List;
    const int Index;
    const std::vector<std::wstring> Texts; ///< by column

    const std::wstring& GetCaption() const { return Texts.front(); }

    bool IsChecked() const { return Checked; }
    bool IsSelected() const { return Selected; }
    void SetChecked(bool Value);
    void SetSelected(bool Value);

private:
    void NoteStateChange();

    bool Checked;
    bool Selected = false;
};

struct TListColumn {
    std::wstring Caption;
    int Width = 50;
    TAlignment Alignment = taLeft;
    int MinWidth = 0;
};

struct TListOptions {
    std::vector<TListColumn> Columns;
    bool CheckBoxes = false;
    bool GridLines = false;
    bool MultiSelect = false;
};

/// A list in report view, selected by whole rows.
class TListView : public TWinControl {
public:
    TListView(TControlInit Init, TListOptions Options);

    const TListOptions Options;

    /// For any change of a row's state. For a change of selection, OnSelectItem follows.
    TEvent<TListItem&> OnChange;
    TEvent<TListItem&, bool> OnSelectItem;
    /// Before the list handles the key.
    TEvent<int, TShiftState> OnKeyDown;
    /// After the list has handled the press. These two come with the row under the pointer, if any.
    TEvent<TListItem*, TMouseButton, TShiftState> OnMouseDown;
    TEvent<TListItem*, TPoint> OnContextPopup;
    TEvent<> OnDblClick;

    TListItem& AddItem(std::vector<std::wstring> Texts, bool Checked = false);
    std::deque<TListItem>& GetItems() { return Items; }
    /// The first, if there are several.
    TListItem* FindSelected();

    bool HandleKey(int Key, TShiftState Shift) override;

private:
    std::deque<TListItem> Items;
};

} // namespace quadrell::ui
