#include "ui/win32/Peers.h"
#include "ui/win32/WindowPeer.h"

#include <commctrl.h>

namespace quadrell::ui::win32 {
namespace {

class TListBoxPeer : public TWindowPeer {
public:
    explicit TListBoxPeer(TListBox& ListBox)
        : TWindowPeer(ListBox, {WC_LISTBOXW, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE}),
          ListBox(ListBox) {}

    void Mirror(TAspect Aspect) override {
        TWindowPeer::Mirror(Aspect);
        if (Aspect == TAspect::Look)
            Send(LB_SETITEMHEIGHT, 0, ListBox.ItemHeight);
        if (Aspect == TAspect::Value)
            Send(LB_SETCURSEL, ListBox.GetItemIndex());
        if (Aspect == TAspect::Items) {
            Send(LB_RESETCONTENT);
            for (const std::wstring& Item : ListBox.GetItems())
                Send(LB_ADDSTRING, 0, Item.c_str());
        }
    }

private:
    /// The list's own handling would let the selection follow the pointer, and a drag must leave it alone.
    LRESULT HandleMessage(const TMessage& Message) override {
        if (Message.Id == WM_LBUTTONDOWN) {
            ListBox.SetFocus();
            ListBox.Pick(FindLineAt(Message.GetPoint()));
            SetCapture(GetHandle());
        } else if (Message.Id == WM_LBUTTONUP && GetCapture() == GetHandle()) {
            ReleaseCapture();
            ListBox.OnDragDrop(FindLineAt(Message.GetPoint()));
        } else if (Message.Id != WM_MOUSEMOVE) {
            return TWindowPeer::HandleMessage(Message);
        }
        return 0;
    }

    void HandleCommand(UINT Code) override {
        if (Code == LBN_SELCHANGE)
            ListBox.Pick(static_cast<int>(Send(LB_GETCURSEL)));
    }

    int FindLineAt(TPoint Point) const {
        const int Line = static_cast<int>(Send(LB_GETTOPINDEX)) + Point.Y / ListBox.ItemHeight;
        return GetClientArea().Contains(Point) && Line < std::ssize(ListBox.GetItems()) ? Line : -1;
    }

    TListBox& ListBox;
};

} // namespace

std::unique_ptr<TPeer> MakePeer(TListBox& ListBox) {
    return std::make_unique<TListBoxPeer>(ListBox);
}

} // namespace quadrell::ui::win32
