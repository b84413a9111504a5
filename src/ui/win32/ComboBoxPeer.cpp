#include "platform/ScopeExit.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/Peers.h"
#include "ui/win32/WindowPeer.h"

#include <commctrl.h>

#include <utility>

namespace quadrell::ui::win32 {
namespace {

class TComboBoxPeer : public TWindowPeer {
public:
    explicit TComboBoxPeer(TComboBox& ComboBox, DWORD Style = 0)
        : TWindowPeer(ComboBox, {WC_COMBOBOXW, Style | CBS_DROPDOWNLIST | WS_VSCROLL}), ComboBox(ComboBox) {}

    void Mirror(TAspect Aspect) override {
        if (Aspect == TAspect::Items) {
            Send(CB_RESETCONTENT);
            for (const std::wstring& Item : ComboBox.GetItems())
                Send(CB_ADDSTRING, 0, Item.c_str());
        } else if (Aspect == TAspect::Value) {
            Send(CB_SETCURSEL, ComboBox.GetItemIndex());
        } else if (Aspect != TAspect::Text) {
            TWindowPeer::Mirror(Aspect);
        }
    }

private:
    static constexpr UINT CommitMessage = WM_APP;

    /// The height that a combo box is given is that of its open list.
    void Place(const TRect& Bounds) override { TWindowPeer::Place({Bounds.Left, Bounds.Top, Bounds.Width, 400}); }

    // A handler may open a dialog, so it runs only once the list has closed and the window has finished
    // with the input. Arrowing through the open list chooses nothing yet.
    void HandleCommand(UINT Code) override {
        Confirmed = Confirmed || Code == CBN_SELENDOK;
        if (Code == CBN_SELENDOK || Code == CBN_SELCHANGE || Code == CBN_CLOSEUP)
            PostMessageW(GetHandle(), CommitMessage, 0, 0);
    }

    LRESULT HandleMessage(const TMessage& Message) override {
        if (Message.Id != CommitMessage)
            return TWindowPeer::HandleMessage(Message);
        if (Committing || Send(CB_GETDROPPEDSTATE))
            return 0;
        const auto Scope = SetForScope(Committing, true);
        const auto Index = static_cast<int>(Send(CB_GETCURSEL));
        if (std::exchange(Confirmed, false) || Index != ComboBox.GetItemIndex())
            ComboBox.Pick(Index);
        return 0;
    }

    TComboBox& ComboBox;
    bool Confirmed = false; ///< counts as a choice even if it is the entry that was shown
    bool Committing = false;
};

class TColorBoxPeer : public TComboBoxPeer {
public:
    explicit TColorBoxPeer(TColorBox& ColorBox)
        : TComboBoxPeer(ColorBox, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS), ColorBox(ColorBox) {}

    void Mirror(TAspect Aspect) override {
        TComboBoxPeer::Mirror(Aspect);
        if (Aspect == TAspect::Look)
            for (const int Part : {-1, 0}) // the closed box and the list
                Send(CB_SETITEMHEIGHT, Part, ItemHeight);
    }

private:
    static constexpr int ItemHeight = 16;
    static constexpr int SwatchWidth = 20;

    void DrawItem(const DRAWITEMSTRUCT& Item) override {
        const bool Selected = (Item.itemState & ODS_SELECTED) != 0;
        const TRect Area = FromRect(Item.rcItem);
        TGdiCanvas Canvas(Item.hDC);
        Canvas.PaintRect(Area, Selected ? SystemColor + COLOR_HIGHLIGHT : clWindow);
        if (Item.itemID >= ColorBox.GetItems().size())
            return;

        const TRect Swatch{Area.Left + 2, Area.Top + 2, SwatchWidth, Area.Height - 4};
        Canvas.PaintRect(Swatch, clBlack);
        Canvas.PaintRect(Swatch.Inflate(-1), ColorBox.GetItemColor(static_cast<int>(Item.itemID)));

        constexpr int Indent = SwatchWidth + 8;
        TFont Font = ColorBox.GetFont();
        Font.Color = Selected ? SystemColor + COLOR_HIGHLIGHTTEXT : clWindowText;
        Canvas.PaintText({Area.Left + Indent, Area.Top, Area.Width - Indent, Area.Height},
                         ColorBox.GetItems()[Item.itemID], Font, {});
    }

    TColorBox& ColorBox;
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TComboBox& ComboBox) {
    return std::make_unique<TComboBoxPeer>(ComboBox);
}

std::unique_ptr<TPeer> MakePeer(TColorBox& ColorBox) {
    return std::make_unique<TColorBoxPeer>(ColorBox);
}

} // namespace quadrell::ui::win32
