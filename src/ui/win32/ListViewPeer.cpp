#include "platform/ScopeExit.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/Peers.h"
#include "ui/win32/WindowPeer.h"

#include <commctrl.h>

#include <array>

namespace quadrell::ui::win32 {
namespace {

// A check box is a state image.
constexpr UINT Unchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT Checked = INDEXTOSTATEIMAGEMASK(2);

DWORD GetStyle(const TListOptions& Options) {
    return LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | (Options.MultiSelect ? 0 : LVS_SINGLESEL);
}

class TListViewPeer : public TWindowPeer {
public:
    explicit TListViewPeer(TListView& List)
        : TWindowPeer(List, {WC_LISTVIEWW, GetStyle(List.Options), WS_EX_CLIENTEDGE}), List(List) {
        Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
             LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | (List.Options.CheckBoxes ? LVS_EX_CHECKBOXES : 0) |
                 (List.Options.GridLines ? LVS_EX_GRIDLINES : 0));
        for (std::size_t Index = 0; Index < List.Options.Columns.size(); ++Index)
            InsertColumn(Index, List.Options.Columns[Index]);
    }

    void Mirror(TAspect Aspect) override {
        TWindowPeer::Mirror(Aspect);
        if (Aspect == TAspect::Look)
            for (const UINT Setting : {LVM_SETBKCOLOR, LVM_SETTEXTBKCOLOR})
                Send(Setting, 0, static_cast<LPARAM>(ToColorRef(GetBackground())));
        if (Aspect == TAspect::Items)
            MirrorItems();
    }

    void MirrorRow(int Index) override {
        const auto Scope = SetForScope(Mirroring, true);
        const TListItem& Row = List.GetItems()[Index];
        LVITEMW Item{};
        Item.stateMask = LVIS_SELECTED | (List.Options.CheckBoxes ? LVIS_STATEIMAGEMASK : 0);
        Item.state = (Row.IsSelected() ? LVIS_SELECTED : 0) | (Row.IsChecked() ? Checked : Unchecked);
        // With one selection, the arrow keys go on from it.
        if (Row.IsSelected() && !List.Options.MultiSelect) {
            Item.stateMask |= LVIS_FOCUSED;
            Item.state |= LVIS_FOCUSED;
        }
        Send(LVM_SETITEMSTATE, Index, &Item);
    }

private:
    void InsertColumn(std::size_t Index, TListColumn Source) const {
        constexpr std::array Formats{LVCFMT_LEFT, LVCFMT_CENTER, LVCFMT_RIGHT};
        LVCOLUMNW Column{};
        Column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_MINWIDTH;
        Column.fmt = Formats[Source.Alignment];
        Column.cx = Source.Width;
        Column.cxMin = Source.MinWidth;
        Column.pszText = Source.Caption.data();
        Send(LVM_INSERTCOLUMNW, Index, &Column);
    }

    void MirrorItems() {
        const auto Scope = SetForScope(Mirroring, true);
        Send(LVM_DELETEALLITEMS);
        for (const TListItem& Row : List.GetItems()) {
            LVITEMW Cell{};
            Cell.mask = LVIF_TEXT;
            Cell.iItem = Row.Index;
            for (std::wstring Text : Row.Texts) {
                Cell.pszText = Text.data();
                Send(Cell.iSubItem == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, &Cell);
                ++Cell.iSubItem;
            }
            MirrorRow(Row.Index);
        }
        if (const TListItem* Selected = List.FindSelected())
            Send(LVM_ENSUREVISIBLE, Selected->Index);
    }

    void HandleNotification(const NMHDR& Header) override {
        if (Header.code != LVN_ITEMCHANGED || Mirroring)
            return;
        const auto& Change = reinterpret_cast<const NMLISTVIEW&>(Header);
        TListItem& Row = List.GetItems().at(Change.iItem);
        const UINT Changed = Change.uNewState ^ Change.uOldState;
        if ((Changed & LVIS_STATEIMAGEMASK) != 0)
            Row.SetChecked((Change.uNewState & LVIS_STATEIMAGEMASK) == Checked);
        if ((Changed & LVIS_SELECTED) != 0)
            Row.SetSelected((Change.uNewState & LVIS_SELECTED) != 0);
    }

    LRESULT HandleMessage(const TMessage& Message) override {
        if (Message.Id == WM_CONTEXTMENU) {
            const auto Point = GetContextMenuPoint(Message);
            List.OnContextPopup(Point ? FindRowAt(*Point) : nullptr, Point.value_or(TPoint{}));
            return 0;
        }
        // The list may not return from a press until the button is released, and swallows that release.
        const auto Press = GetPress(Message);
        const LRESULT Result = TWindowPeer::HandleMessage(Message);
        if (Press)
            List.OnMouseDown(FindRowAt(Message.GetPoint()), Press->Button, Press->Shift);
        if (Message.Id == WM_LBUTTONDBLCLK)
            List.OnDblClick();
        return Result;
    }

    TListItem* FindRowAt(TPoint Point) const {
        LVHITTESTINFO Hit{};
        Hit.pt = {Point.X, Point.Y};
        Send(LVM_HITTEST, 0, &Hit);
        return Hit.iItem >= 0 && (Hit.flags & LVHT_ONITEM) != 0 ? &List.GetItems().at(Hit.iItem) : nullptr;
    }

    TListView& List;
    bool Mirroring = false; ///< the window reports our own changes back, and those are no input
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TListView& ListView) {
    return std::make_unique<TListViewPeer>(ListView);
}

} // namespace quadrell::ui::win32
