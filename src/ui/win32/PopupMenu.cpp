/*
 * Shows a popup menu and returns the item chosen, or null. BuildMenu walks the tree of items and
 * numbers the commands of every submenu in one shared list, in which TrackMenu then looks up the
 * answer. The list must start with its null entry, or the first command would get 0, the answer
 * for no choice.
 */
#include "ui/Menu.h"
#include "ui/win32/Win32Desktop.h"
#include "ui/win32/WindowPeer.h"

namespace quadrell::ui::win32 {
namespace {

/// A command's identifier is its index in Commands.
TMenuHandle BuildMenu(const TMenuItem& Head, std::vector<const TMenuItem*>& Commands) {
    TMenuHandle Menu(Require(CreatePopupMenu()));
    for (const TMenuItem& Item : Head.Items) {
        const UINT State = (Item.Enabled ? 0 : MF_GRAYED) | (Item.Checked ? MF_CHECKED : 0);
        if (Item.IsSeparator()) {
            AppendMenuW(Menu.get(), MF_SEPARATOR, 0, nullptr);
        } else if (Item.Items.empty()) {
            // The size before push_back is the index that the item is about to get, so the first
            // command is 1.
            AppendMenuW(Menu.get(), State, Commands.size(), Item.Caption.c_str());
            Commands.push_back(&Item);
        } else {
            HMENU Submenu = BuildMenu(Item, Commands).release(); // destroyed with the menu that holds it
            AppendMenuW(Menu.get(), State | MF_POPUP, reinterpret_cast<UINT_PTR>(Submenu), Item.Caption.c_str());
        }
    }
    return Menu;
}

} // namespace

const TMenuItem* TWin32Desktop::TrackMenu(const TPopupMenu& Menu, TWinControl& Origin, TPoint Point) {
    std::vector<const TMenuItem*> Commands{nullptr}; // 0 is the answer when nothing was chosen
    const TMenuHandle Handle = BuildMenu(Menu, Commands);
    POINT Place{Point.X, Point.Y};
    ClientToScreen(GetWindowOf(Origin), &Place);
    // TPM_RETURNCMD makes the result the identifier instead of a success flag.
    constexpr UINT Flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
    return Commands.at(TrackPopupMenu(Handle.get(), Flags, Place.x, Place.y, 0, Owner, nullptr));
}

} // namespace quadrell::ui::win32
