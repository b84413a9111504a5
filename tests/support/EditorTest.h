#pragma once

#include "overlay/FmFlDlg.h"
#include "support/DialogTest.h"

namespace quadrell::test {

/// The dialog's overlay editor. Items are those of the image type shown, and go by their numbers.
struct TEditorTest : TDialogTest {
    bool Edit(const std::function<void()>& Work, ui::TModalResult Answer = ui::mrOk) {
        return Run(
            [&] {
                ASSERT_TRUE(GetEditor().IsEnabled());
                Form->PageCtrl.Pick(Form->TabSheetIdItems);
                Work();
            },
            Answer);
    }

    TFrmFrIdCfg& GetEditor() const { return Form->FrmFrIdCfg1; }
    const TFrameConfig& GetShown() const {
        return GetEditor().GetContent().FrameConfigs.at(GetEditor().GetCurrentType());
    }
    void ShowType(TImageType Type) const { GetEditor().CbBoxImg.Pick(Type == itScano ? 0 : 1); }

    std::vector<const TIdConfig*> ListItems() const {
        std::vector<const TIdConfig*> Items;
        for (const TPageItem& Page : GetShown().Pages)
            for (const TIdConfig& Item : Page.Items)
                Items.push_back(&Item);
        return Items;
    }

    const TIdConfig& GetItem(int ItemNo) const {
        for (const TIdConfig* Item : ListItems())
            if (Item->IdData.ItemNo == ItemNo)
                return *Item;
        throw std::out_of_range("no item " + std::to_string(ItemNo));
    }

    /// Does what a list's window does for a press on a row: first the selection, then the event.
    void PressRow(ui::TListItem& Row, ui::TShiftState Keys = 0) const {
        GetShown().PageControl->Pick(*GetShown().Pages.at(Row.List.Tag).TabSheet);
        for (ui::TListItem& Other : Row.List.GetItems())
            if (Keys != ui::ssCtrl && &Other != &Row)
                Other.SetSelected(false);
        Row.SetSelected(Keys != ui::ssCtrl || !Row.IsSelected());
        Row.List.OnMouseDown(&Row, ui::mbLeft, ui::ssLeft | Keys);
    }

    void ClickPicture(ui::TPoint Point, ui::TMouseButton Button = ui::mbLeft, ui::TShiftState Keys = 0) const {
        ui::TPanel& Panel = *GetShown().Panel;
        Panel.PressMouse(Button, ui::ToShiftState(Button) | Keys, Point);
        Panel.ReleaseMouse(Button);
        if (Button == ui::mbRight)
            Panel.RequestContextMenu(Point);
    }

    /// The chooser must come up next. The user types the name and presses Enter.
    void ExpectChooser(const std::wstring& FileName) {
        Desktop.Users.emplace_back([=](ui::TForm& Chooser) {
            static_cast<TFrmFlDlg&>(Chooser).EditSelFileName.SetText(FileName);
            Chooser.PressKey(ui::vkReturn, 0);
        });
    }

    /// A copy of the default definition that derives from itself. Returns its path.
    static std::wstring AddDefinition(const std::wstring& FileName) {
        PutFile(DataPath + FileName, GetFile(DefaultPath));
        WriteKey(DataPath + FileName, "UserInformation", L"File", FileName);
        return DataPath + FileName;
    }
};

} // namespace quadrell::test
