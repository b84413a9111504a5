#include "ui/ListView.h"

#include <algorithm>

namespace quadrell::ui {

void TListItem::SetChecked(bool Value) {
    if (Checked == Value)
        return;
    Checked = Value;
    NoteStateChange();
}

void TListItem::SetSelected(bool Value) {
    if (Selected == Value)
        return;
    if (TListItem* Other = Value && !List.Options.MultiSelect ? List.FindSelected() : nullptr)
        Other->SetSelected(false);
    Selected = Value;
    NoteStateChange();
    List.OnSelectItem(*this, Value);
}

void TListItem::NoteStateChange() {
    if (TPeer* Peer = List.GetPeer())
        Peer->MirrorRow(Index);
    List.OnChange(*this);
}

TListView::TListView(TControlInit Init, TListOptions Options)
    : TWinControl(std::move(Init)), Options(std::move(Options)) {
    TabStop = true;
    SetColor(clWindow);
}

TListItem& TListView::AddItem(std::vector<std::wstring> Texts, bool Checked) {
    TListItem& Item = Items.emplace_back(*this, static_cast<int>(Items.size()), std::move(Texts), Checked);
    NoteChange(TAspect::Items);
    return Item;
}

TListItem* TListView::FindSelected() {
    const auto Found = std::ranges::find_if(Items, &TListItem::IsSelected);
    return Found != Items.end() ? &*Found : nullptr;
}

bool TListView::HandleKey(int Key, TShiftState Shift) {
    OnKeyDown(Key, Shift);
    return false;
}

} // namespace quadrell::ui
