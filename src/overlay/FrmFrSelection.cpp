// Selecting items in the overlay editor, on the picture and in the lists.
#include "overlay/FrmFrConfig.h"
#include "platform/ScopeExit.h"

#include <algorithm>

namespace quadrell {

using namespace ui;

namespace {

// The colour is also read back as state: LooksSelected compares the label's font with it, so other
// code must not use it on a label for another purpose.
constexpr TColor SelectedColor = clAqua;

/// The label's colour follows the row's selection, whether the item is visible or not.
bool LooksSelected(const TIdConfig& Item) {
    return Item.Label->GetFont().Color == SelectedColor;
}

const TIdConfig* FindFirstNumbered(const TPageItem& Page, std::int32_t ItemNo) {
    const auto Found = std::ranges::find(Page.Items, ItemNo, [](const TIdConfig& Item) { return Item.IdData.ItemNo; });
    return Found != Page.Items.end() ? &*Found : nullptr;
}

/// Of several group lines with one number, the last counts here.
bool HasPartnerOn(const TPageItem& Page, const TIdConfig& Item, const std::vector<TGroupData>& Groups) {
    const auto Group = std::find_if(Groups.rbegin(), Groups.rend(),
                                    [&](const TGroupData& Candidate) { return Candidate.Key == Item.IdData.GroupNo; });
    // A group number of 0 or less means no group. The partner only has to be on the page and need
    // not be selected. The item's own number counts as well if the group lists it.
    return Item.IdData.GroupNo > 0 && Group != Groups.rend() &&
           std::ranges::any_of(Group->Members, [&](std::int32_t Member) { return FindFirstNumbered(Page, Member); });
}

void SyncNumberSet(std::vector<std::int32_t>& Numbers, std::int32_t Number, bool Add) {
    // Erasing first keeps a number from being listed twice. Adding 3 to {3, 5} gives {5, 3}, and
    // removing 5 from that gives {3}.
    std::erase(Numbers, Number);
    if (Add)
        Numbers.push_back(Number);
}

} // namespace

// Only the type shown is searched. The loop runs on after a match, because a second one makes the
// name ambiguous and the result none.
std::optional<TFrmFrIdCfg::TFoundItem> TFrmFrIdCfg::FindItemByName(std::wstring_view ItemName) {
    std::optional<TFoundItem> Found;
    for (TPageItem& Page : GetShown().Pages)
        for (TIdConfig& Item : Page.Items)
            if (Item.Label->Name == ItemName || Item.Shape->Name == ItemName ||
                Item.ListItem->GetCaption() == ItemName) {
                if (Found)
                    return std::nullopt;
                // TFoundItem holds a reference and so cannot be assigned, which is why it is
                // constructed in place.
                Found.emplace(TFoundItem{Item, Page.ListView->Tag});
            }
    return Found;
}

/// None also while the editor is hidden, when the rows' changes are not to be followed.
std::optional<TFrmFrIdCfg::TFoundItem> TFrmFrIdCfg::FindItemOfEvent(const TListItem& Row) {
    return IsVisible() && Row.List.IsVisible() ? FindItemByName(Row.GetCaption()) : std::nullopt;
}

/// A member that merely follows its group does not become current.
void TFrmFrIdCfg::MakeCurrent(const TFoundItem& Found) {
    if (Propagating)
        return;
    CurrentPage = Found.PageIndex;
    CurrentListItem = Found.Item.ListItem;
}

// The frame, the flag and SelItems change together here. SelItems holds item numbers, so items
// that share a number share one entry.
void TFrmFrIdCfg::ShowAsSelected(TIdConfig& Item, bool Selected) {
    Item.Shape->SetVisible(Selected);
    Item.Selected = Selected;
    SyncNumberSet(GetShown().SelItems, Item.IdData.ItemNo, Selected);
}

void TFrmFrIdCfg::BringItemToFront(const TIdConfig& Item) {
    Item.Label->BringToFront();
    Item.Shape->BringToFront();
}

void TFrmFrIdCfg::ClearAllSelection() {
    // Deselecting a row runs tLvPgSelectItem, whose MakeCurrent moves CurrentPage. The guard puts
    // the page back at the end.
    const auto KeepPage = SetForScope(CurrentPage, CurrentPage);
    for (const TPageItem& Page : GetShown().Pages)
        for (const TIdConfig& Item : Page.Items)
            Item.ListItem->SetSelected(false);
    // This must follow the loop, as the handlers set CurrentListItem again on the way. Clearing
    // SelItems also covers rows whose changes the handlers did not follow.
    CurrentListItem = nullptr;
    GetShown().SelItems.clear();
}

/// Only the page being worked on keeps its selection, together with the group partners of its items.
void TFrmFrIdCfg::ClearHidePageSelect(int PageIndex) {
    const TFrameConfig& Config = GetShown();
    const TPageItem& Kept = Config.Pages.at(PageIndex);
    // With page 0 kept, a selected row on page 1 stays selected if its group has a member on page
    // 0, and is deselected otherwise.
    for (const TPageItem& Page : Config.Pages)
        for (const TIdConfig& Item : Page.Items)
            if (&Page != &Kept && Item.ListItem->IsSelected() && !HasPartnerOn(Kept, Item, Config.Groups))
                Item.ListItem->SetSelected(false);

    // The deselections above change SelItems through the handlers, so the list is walked only
    // after them.
    for (const std::int32_t ItemNo : Config.SelItems)
        if (const TIdConfig* Item = FindFirstNumbered(Kept, ItemNo))
            BringItemToFront(*Item);
    // Set last, because the deselections may have made another page current.
    CurrentPage = PageIndex;
}

void TFrmFrIdCfg::SetItemSelected(TIdConfig& Item, bool Selected) {
    // Only the colour changes, so the rest of the label's font is kept.
    TFont LabelFont = Item.Label->GetFont();
    LabelFont.Color = Selected ? SelectedColor : clWhite;
    Item.Label->SetFont(LabelFont);
    // The colour is set before this, so a further notice for the same row finds nothing to do. The
    // partners come before the item itself, which therefore ends up in front of them.
    PropagateGroup(Item, &TListItem::SetSelected, Selected);
    // An unchecked row stands for a hidden item. It gets the colour, but no frame, no Selected
    // flag and no entry in SelItems.
    if (Item.ListItem->IsChecked()) {
        ShowAsSelected(Item, Selected);
        BringItemToFront(Item);
    }
}

void TFrmFrIdCfg::PropagateGroup(const TIdConfig& Item, void (TListItem::*SetState)(bool), bool Value) {
    const TFrameConfig& Config = GetShown();
    const auto Group = std::ranges::find(Config.Groups, std::optional(Item.IdData.GroupNo), &TGroupData::Key);
    // Setting a member's row runs its handler, which comes back here. Propagating ends that at the
    // first level.
    if (Propagating || Item.IdData.GroupNo <= 0 || Group == Config.Groups.end())
        return;

    const auto Scope = SetForScope(Propagating, true);
    // For members 4, 7 and 9, selecting item 7 sets the first 4 and the first 9 on each page. The
    // item's own number is passed over.
    for (const std::int32_t ItemNo : Group->Members)
        for (const TPageItem& Page : Config.Pages)
            if (const TIdConfig* Member = FindFirstNumbered(Page, ItemNo); Member && ItemNo != Item.IdData.ItemNo)
                (Member->ListItem->*SetState)(Value);
}

// ---- On the picture

void TFrmFrIdCfg::tLblIdMouseDown(const TControl& Sender, TShiftState Shift) {
    const auto Found = FindItemByName(Sender.Name);
    if (!Found)
        return;
    // The name is kept rather than the item, and tLblIdMouseUp looks it up again. After an
    // ambiguous name nothing is recorded.
    PressedName = Sender.Name;
    PressedShift = Shift;
    FocusPageList(Found->PageIndex);
    GetShown().PageControl->SetActivePageIndex(Found->PageIndex);
    // A press on a selected item keeps the selection, for the menu. The release reduces it.
    if ((Shift & ssCtrl) == 0 && !Found->Item.Selected) {
        ClearAllSelection();
        Found->Item.ListItem->SetSelected(true);
    }
    GetShown().Panel->SetFocus();
}

void TFrmFrIdCfg::tLblIdMouseUp(TMouseButton Button) {
    const auto Found = PressedName.empty() ? std::nullopt : FindItemByName(PressedName);
    if (!Found)
        return;
    const TIdConfig& Item = Found->Item;
    GetShown().PageControl->SetActivePageIndex(Found->PageIndex);

    if (Button == mbLeft && (PressedShift & ssLeft) != 0) {
        if ((PressedShift & ssRight) != 0)
            return; // the press waits for the right button's release
        if ((PressedShift & ssCtrl) != 0) {
            // With Ctrl held, the press left the selection alone, so the release toggles just this
            // item.
            Item.ListItem->SetSelected(!Item.Selected);
        } else if (GetShown().SelItems.size() > 1) {
            // A plain click on one of three selected items leaves only that one. With a single
            // item selected there is nothing to reduce.
            ClearAllSelection();
            Item.ListItem->SetSelected(true);
        }
    } else if (Button == mbRight && (PressedShift & ssRight) != 0 && Item.Selected) {
        // The right button keeps the whole selection for the menu and only makes this item
        // current.
        MakeCurrent(*Found);
    }
    GetShown().Panel->SetFocus();
    // Forgetting the press makes a later release without one do nothing.
    PressedName.clear();
    PressedShift = 0;
}

void TFrmFrIdCfg::tLblIdContextPopup(TPoint MousePos) {
    PmnuId.Popup(*GetShown().Panel, MousePos);
}

void TFrmFrIdCfg::tImgFrMouseDown(TMouseButton Button) {
    // Other buttons keep the selection, so that the picture's menu can be opened without losing
    // it.
    if (Button == mbLeft)
        ClearAllSelection();
    GetShown().Panel->SetFocus();
}

void TFrmFrIdCfg::PmnuFrSelAllClick() {
    // Selecting rows moves CurrentPage just as deselecting does, so it is put back here too.
    const auto KeepPage = SetForScope(CurrentPage, CurrentPage);
    for (const TPageItem& Page : GetShown().Pages) {
        if (!Page.TabSheet->IsTabVisible())
            continue;
        for (const TIdConfig& Item : Page.Items) {
            if (Item.Label->IsVisible() && Item.Label->IsEnabled())
                Item.ListItem->SetSelected(true);
            // Items that were not selected are raised as well.
            BringItemToFront(Item);
        }
    }
}

void TFrmFrIdCfg::PmnuFrSelClrClick() {
    ClearAllSelection();
}

// ---- In the lists

void TFrmFrIdCfg::tPgFrChange(const TPageControl& Sender) {
    CurrentPage = Sender.GetActivePageIndex();
}

void TFrmFrIdCfg::tLvPgSelectItem(const TListItem& Row, bool Selected) {
    const auto Found = FindItemOfEvent(Row);
    // This drops notices that change nothing, such as one for a partner that already has the
    // state.
    if (!Found || Selected == LooksSelected(Found->Item))
        return;
    // tLvPgMouseDown reads this to tell a click that selected a row from one on its check mark.
    SelectChanged = true;
    SetItemSelected(Found->Item, Selected);
    // Done after the group has been set, when Propagating is off again. For a member that is only
    // following, it has no effect.
    MakeCurrent(*Found);
}

void TFrmFrIdCfg::tLvPgMouseDown(TListItem* Row, TMouseButton Button, TShiftState Shift) {
    FocusPageList(CurrentPage);
    // Row is null for a click beside the rows, and then no item is current.
    CurrentListItem = Row;
    const auto Found = Row ? FindItemByName(Row->GetCaption()) : std::nullopt;
    if (!Found)
        return;
    // Shift must be exactly ssLeft. A click with Ctrl or Shift held extends the selection, so the
    // other pages keep theirs.
    if (Button == mbLeft && Shift == ssLeft && SelectChanged) {
        ClearHidePageSelect(Found->PageIndex);
        Row->SetSelected(true); // deselecting a group partner may have taken it along
    }
    // Repeated at the end, because the deselections may have made another row current.
    MakeCurrent(*Found);
}

void TFrmFrIdCfg::tLvPgKeyDown(int Key, TShiftState Shift) {
    // The range takes in space, page up and down, end, home and the arrow keys. With a modifier
    // held the other pages' selection stays.
    if (Key >= vkSpace && Key <= vkDown && Shift == 0)
        ClearHidePageSelect(CurrentPage);
}

void TFrmFrIdCfg::tLvPgContextPopup(const TListItem* Row, TPoint MousePos) {
    const auto Found = Row ? FindItemByName(Row->GetCaption()) : std::nullopt;
    if (!Found)
        return;
    ClearHidePageSelect(Found->PageIndex);
    // Asked only after the clearing, which can reach this row through its group. The menu opens
    // for a selected row only.
    if (Row->IsSelected())
        PmnuPg.Popup(Row->List, MousePos);
}

void TFrmFrIdCfg::tLvPgEnter() {
    // CurrentListItem is dereferenced here, so it must be null or point to a row that still
    // exists.
    if (const auto Found = CurrentListItem ? FindItemByName(CurrentListItem->GetCaption()) : std::nullopt)
        FocusPageList(Found->PageIndex);
}

} // namespace quadrell
