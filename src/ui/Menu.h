#pragma once

#include "ui/Event.h"
#include "ui/Geometry.h"

#include <list>
#include <string>

namespace quadrell::ui {

class TWinControl;

/// A command, a separator, or the head of a submenu.
struct TMenuItem {
    std::wstring Caption{};
    int Tag = 0;
    bool Enabled = true;
    bool Checked = false;
    TEvent<const TMenuItem&> OnClick{};
    std::list<TMenuItem> Items{};

    TMenuItem& Add(std::wstring_view ItemCaption, int ItemTag = 0);
    TMenuItem& AddSeparator() { return Add(L"-"); }
    bool IsSeparator() const { return Caption == L"-"; }
};

class TPopupMenu : public TMenuItem {
public:
    TEvent<> OnPopup;

    /// Opens at a point in Origin's coordinates, and runs the command that the user chooses.
    void Popup(TWinControl& Origin, TPoint Point) const;
};

} // namespace quadrell::ui
