#include "ui/Menu.h"

#include "ui/Desktop.h"

namespace quadrell::ui {

TMenuItem& TMenuItem::Add(std::wstring_view ItemCaption, int ItemTag) {
    return Items.emplace_back(TMenuItem{std::wstring(ItemCaption), ItemTag});
}

void TPopupMenu::Popup(TWinControl& Origin, TPoint Point) const {
    OnPopup();
    if (const TMenuItem* Chosen = GetDesktop().TrackMenu(*this, Origin, Point))
        Chosen->OnClick(*Chosen);
}

} // namespace quadrell::ui
