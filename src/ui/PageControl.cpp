#include "ui/PageControl.h"

#include <algorithm>

namespace quadrell::ui {

TPageControl::TPageControl(TControlInit Init) : TWinControl(std::move(Init)) {
    TabStop = true;
}

std::vector<TTabSheet*> TPageControl::GetPages() const {
    std::vector<TTabSheet*> Pages;
    for (TControl* Child : GetChildren())
        if (auto* Page = dynamic_cast<TTabSheet*>(Child))
            Pages.push_back(Page);
    return Pages;
}

std::vector<TTabSheet*> TPageControl::GetShownPages() const {
    std::vector<TTabSheet*> Pages = GetPages();
    std::erase_if(Pages, [](const TTabSheet* Page) { return !Page->IsTabVisible(); });
    return Pages;
}

TTabSheet* TPageControl::GetActivePage() const {
    const int Index = GetActivePageIndex();
    return Index >= 0 ? GetPages()[Index] : nullptr;
}

int TPageControl::GetActivePageIndex() const {
    const auto Pages = GetPages();
    const auto Active = std::ranges::find_if(Pages, &TTabSheet::IsVisible);
    return Active != Pages.end() ? static_cast<int>(Active - Pages.begin()) : -1;
}

void TPageControl::SetActivePageIndex(int Index) {
    const auto Pages = GetPages();
    if (Index >= 0 && Index < std::ssize(Pages) && Pages[Index]->IsTabVisible())
        Activate(Pages[Index]);
}

void TPageControl::Pick(TTabSheet& Page) {
    if (&Page == GetActivePage())
        return;
    Activate(&Page);
    OnChange();
}

bool TPageControl::HandleKey(int Key, TShiftState Shift) {
    const bool Next = Shift == ssCtrl && (Key == vkTab || Key == vkNext);
    const bool Previous = (Shift == (ssCtrl | ssShift) && Key == vkTab) || (Shift == ssCtrl && Key == vkPrior);
    const auto Pages = GetShownPages();
    if ((!Next && !Previous) || Pages.empty())
        return false;
    const std::size_t Active = std::ranges::find(Pages, GetActivePage()) - Pages.begin();
    Pick(*Pages[(Active + (Next ? 1 : Pages.size() - 1)) % Pages.size()]);
    return true;
}

void TPageControl::Activate(TTabSheet* Page) {
    TTabSheet* Previous = GetActivePage();
    if (Page == Previous)
        return;
    if (Previous)
        Previous->SetVisible(false);
    if (Page)
        Page->SetVisible(true);
    NoteChange(TAspect::Value);
}

void TPageControl::NoteTabsChanged() {
    if (const TTabSheet* Active = GetActivePage(); !Active || !Active->IsTabVisible()) {
        const auto Shown = GetShownPages();
        Activate(Shown.empty() ? nullptr : Shown.front());
    }
    NoteChange(TAspect::Items);
    NoteChange(TAspect::Value);
}

TTabSheet::TTabSheet(TPageControl& PageControl, std::wstring_view Caption, bool TabVisible)
    : TPanel({.Parent = &PageControl, .Text = std::wstring(Caption), .Visible = false}), TabVisible(TabVisible) {
    PageControl.NoteTabsChanged();
}

void TTabSheet::SetTabVisible(bool Value) {
    if (TabVisible == Value)
        return;
    TabVisible = Value;
    static_cast<TPageControl*>(GetParent())->NoteTabsChanged();
}

void TTabSheet::NoteChange(TAspect Aspect) {
    TPanel::NoteChange(Aspect);
    if (Aspect == TAspect::Bounds && Filler)
        Filler->SetBounds({0, 0, GetBounds().Width, GetBounds().Height});
}

} // namespace quadrell::ui
