#pragma once

#include "ui/Containers.h"

namespace quadrell::ui {

class TTabSheet;

/// One of the pages whose tab is shown is always the active one. A page keeps its index while its tab is hidden.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TControlInit Init);

    /// For the user's changes of page only.
    TEvent<> OnChange;

    std::vector<TTabSheet*> GetPages() const;
    std::vector<TTabSheet*> GetShownPages() const;
    TTabSheet* GetActivePage() const;
    /// -1 while no tab is shown.
    int GetActivePageIndex() const;
    /// Does nothing for a page that is missing or whose tab is hidden.
    void SetActivePageIndex(int Index);

    /// The user chose a tab.
    void Pick(TTabSheet& Page);
    bool HandleKey(int Key, TShiftState Shift) override;

private:
    friend class TTabSheet;

    void Activate(TTabSheet* Page);
    void NoteTabsChanged();
};

/// It is visible exactly while it is the active page. The page control's window gives it its bounds.
class TTabSheet : public TPanel {
public:
    TTabSheet(TPageControl& PageControl, std::wstring_view Caption, bool TabVisible = true);

    /// A child that is kept as large as the page.
    TControl* Filler = nullptr;

    bool IsTabVisible() const { return TabVisible; }
    void SetTabVisible(bool Value);

protected:
    void NoteChange(TAspect Aspect) override;

private:
    bool TabVisible;
};

} // namespace quadrell::ui
