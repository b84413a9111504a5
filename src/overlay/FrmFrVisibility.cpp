// Showing and hiding items in the overlay editor, by check box and by menu.
#include "overlay/FrmFrConfig.h"

namespace quadrell {

using namespace ui;

namespace {

bool IsItemChanged(const TIdConfig& Item) {
    return Item.ListItem->IsChecked() != Item.IdData.Visible || Item.Label->IsVisible() != Item.IdData.Visible;
}

} // namespace

void TFrmFrIdCfg::tLvPgChange(const TListItem& Row) {
    const auto Found = FindItemOfEvent(Row);
    if (!Found || Row.IsChecked() == Found->Item.Label->IsVisible())
        return;
    SelectChanged = false;
    SetItemVisible(Found->Item, Row.IsChecked());
    MakeCurrent(*Found);
}

void TFrmFrIdCfg::SetItemVisible(TIdConfig& Item, bool Shown) {
    Item.Label->SetVisible(Shown);
    if (Item.ListItem->IsSelected())
        ShowAsSelected(Item, Shown);
    BringItemToFront(Item);
    GetShown().Modified = GetShown().Modified || IsItemChanged(Item);
    PropagateGroup(Item, &TListItem::SetChecked, Shown);
}

/// The rows that a command acts on: for a label's menu those of the selected labels on all pages, and for
/// a list's menu the selected rows of that list.
std::vector<TListItem*> TFrmFrIdCfg::CollectActionSet() {
    const TFrameConfig& Config = GetShown();
    std::vector<TListItem*> ActionItems;
    if (CollectFromLabels) {
        for (const TPageItem& Page : Config.Pages)
            for (const TIdConfig& Item : Page.Items)
                if (Item.Selected && Item.Label->IsVisible() && ActionItems.size() < Config.SelItems.size())
                    ActionItems.push_back(Item.ListItem);
    } else {
        for (const TIdConfig& Item : Config.Pages.at(CurrentPage).Items)
            if (Item.ListItem->IsSelected())
                ActionItems.push_back(Item.ListItem);
    }
    return ActionItems;
}

void TFrmFrIdCfg::PmnuIdPopup(const TPopupMenu& Sender) {
    CollectFromLabels = &Sender == &PmnuId;
}

void TFrmFrIdCfg::PmnuPgVisClick(const TMenuItem& Sender) {
    for (TListItem* Row : CollectActionSet())
        Row->SetChecked(Sender.Tag == 0);
}

void TFrmFrIdCfg::PmnuIdInvisClick() {
    for (TListItem* Row : CollectActionSet())
        Row->SetChecked(false);
}

} // namespace quadrell
