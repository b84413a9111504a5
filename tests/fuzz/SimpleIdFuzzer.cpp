// The input is the simple-ID file: load it into the editor, change the font and a label, and write.
#include "Fuzzing.h"
#include "layout/FrmSmplId.h"
#include "support/BlankDesktop.h"

namespace quadrell::test {
namespace {

struct TEagerDesktop : TBlankDesktop {
    std::optional<ui::TFont> AskForFont(const ui::TFont& Initial) override { return Initial; }
    const ui::TMenuItem* TrackMenu(const ui::TPopupMenu& Menu, ui::TWinControl&, ui::TPoint) override {
        return &Menu.Items.back().Items.back(); // the tenth line from the bottom
    }
};

} // namespace

void Fuzz(std::string_view Input) {
    PutFile(SimpleIdPath, Input);
    const TEagerDesktop Desktop;
    TFrmSimpleId Editor({});
    Editor.InitSimpleIdFrame();
    Editor.SelectFormat(55);
    Editor.BtnFont.Click();
    Editor.GetLabel(1).RequestContextMenu({});
    Editor.BtnWrite.Click();

    TDispSimpleId Stored(96);
    Stored.FileName = SimpleIdPath;
    Require(Stored.SetFormat(55) && Stored.SimpleIdItems == Editor.GetDispSimpleId().SimpleIdItems &&
                Stored.SimpleIdItems.back().ItemNo == SimpleIdItemCount,
            "all ten rows are written and read back");
    Editor.FinalSimpleIdFrame();
}

} // namespace quadrell::test
