/*
 * Drives the open editor with simulated clicks, keys and menu choices and checks which items are
 * selected and shown. Work on the picture, in the lists and in the menus must all end in the same
 * selection, kept in SelItems of the image type on show. The steps run inside Edit, while the
 * dialog is open; what was saved can be read from UsesPath afterwards.
 */
#include "support/EditorTest.h"

namespace quadrell::test {
namespace {

using namespace ui;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Items 1 (first page) and 9 (fourth page) form a group. 13 and 70 on the first page and 35 on the second have none.
struct EditorCommands : TEditorTest {
    const std::vector<std::int32_t>& GetSelection() const { return GetShown().SelItems; }
    TListItem& GetRow(int ItemNo) const { return *GetItem(ItemNo).ListItem; }
    TPoint GetCenter(int ItemNo) const { return GetItem(ItemNo).Label->GetBounds().GetCenter(); }
    void Click(int ItemNo, TShiftState Keys = 0) const { ClickPicture(GetCenter(ItemNo), mbLeft, Keys); }
    bool IsShown(int ItemNo) const { return GetItem(ItemNo).Label->IsVisible(); }

    // The command has to be set before the click, because the menu opens during it and takes its
    // answer from there.
    void ChooseAt(TPoint Point, const wchar_t* Command) {
        Desktop.Command = {Command};
        ClickPicture(Point, mbRight);
    }

    static constexpr TPoint BarePicture{300, 300};
};

// Ctrl toggles whole groups: the click on 9 also takes out its partner 1, which leaves 13 and 35.
// A plain press on a selected label changes nothing yet; the release narrows the selection to it
// and brings its page, index 1, to the front.
TEST_F(EditorCommands, ClicksOnThePictureSelectWithTheGroup) {
    Edit([&] {
        Click(1);
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(1, 9));
        Click(35, ssCtrl);
        Click(13, ssCtrl);
        Click(9, ssCtrl);
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(13, 35));

        GetShown().Panel->PressMouse(mbLeft, ssLeft, GetCenter(35));
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(13, 35)) << "until the release";
        GetShown().Panel->ReleaseMouse(mbLeft);
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(35));
        EXPECT_EQ(GetShown().PageControl->GetActivePageIndex(), 1);

        Click(601); // of a hidden page, so the press goes to the picture
        EXPECT_THAT(GetSelection(), IsEmpty());
    });
}

TEST_F(EditorCommands, WorkInAListDropsOtherPagesSelectionExceptForPartners) {
    Edit([&] {
        Click(35);
        PressRow(GetRow(1), ssCtrl);
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(35, 1, 9));
        GetRow(1).List.HandleKey(vkDown, ssShift);
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(35, 1, 9));

        GetRow(70).SetChecked(false); // a press on a check box
        GetRow(70).List.OnMouseDown(&GetRow(70), mbLeft, ssLeft);
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(35, 1, 9));

        // A plain key in the first page's list drops 35, which belongs to the second page. Item 9
        // on the fourth page stays because its partner 1 is still selected.
        GetRow(1).List.HandleKey(vkDown, 0);
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(1, 9));
        PressRow(GetRow(35));
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(35));
    });
}

TEST_F(EditorCommands, LabelMenuHidesTheSelectionOfAllPagesAndListMenuShowsItsOwn) {
    Edit([&] {
        Click(1);
        Click(35, ssCtrl);
        ChooseAt(GetCenter(35), L"非表示(&I)");
        EXPECT_FALSE(IsShown(1) || IsShown(9) || IsShown(35));
        EXPECT_THAT(GetSelection(), IsEmpty());
        EXPECT_EQ(Desktop.MenusOpened, 1);

        Desktop.Command = {L"表示(&V)"};
        GetRow(13).List.OnContextPopup(&GetRow(13), {});
        EXPECT_EQ(Desktop.MenusOpened, 1) << "no menu on a row that is not selected";
        // Hiding emptied the selection, yet the rows stayed selected in their lists, so the menu
        // on row 1 still finds it and brings back 1 with its partner. Item 35 is in another list
        // and remains hidden.
        GetRow(1).List.OnContextPopup(&GetRow(1), {});
        EXPECT_THAT(GetSelection(), UnorderedElementsAre(1, 9));
        EXPECT_FALSE(IsShown(35));
    });
}

TEST_F(EditorCommands, PictureMenuSelectsWhatIsShownAndSwitchesTheType) {
    Edit([&] {
        ChooseAt(BarePicture, L"すべて選択(&A)");
        for (const TIdConfig* Item : ListItems())
            EXPECT_EQ(Item->Selected, Item->Label->IsVisible() && Item->IdData.Section != "CT_CombiInfo");
        ChooseAt(BarePicture, L"選択解除(&Z)");
        EXPECT_THAT(GetSelection(), IsEmpty());

        EXPECT_FALSE(GetEditor().PmnuFrCt.Enabled);
        ChooseAt(BarePicture, L"スキャノグラム画像(&S)");
        EXPECT_EQ(GetEditor().CbBoxImg.GetSelectedText(), L"スキャノグラム画像");
        EXPECT_TRUE(GetItem(32).Label->CanFocus());
        EXPECT_FALSE(GetEditor().GetContent().FrameConfigs[itCtAna].Panel->IsVisible());
    });
}

// Item 900 gets the same name as item 13, so unticking row 13 must leave both labels visible. The
// key x is no group number, so hiding 70 must not take 35 along.
TEST_F(EditorCommands, RowsWithOneNameAndGroupsWithoutANumberAreIgnored) {
    WriteKey(UsesPath, "CT_Others", L"患者名", L"900,4,6,1,1,1,#0,#0,200,200,12,50,0,0,0,#0,9,0,1");
    WriteKey(UsesPath, "CT_Groups", L"x", L"Name,0,70,35");
    Edit([&] {
        GetRow(13).SetChecked(false);
        GetRow(70).SetChecked(false);
        EXPECT_TRUE(IsShown(13) && IsShown(900) && IsShown(35));
    });
}

TEST_F(EditorCommands, SwitchesDriveTheScalesAndTheLevelAndWidth) {
    Edit([&] {
        const TFrmFrIdCfg& Editor = GetEditor();
        EXPECT_FALSE(IsShown(605) || IsShown(606)) << "the record wins over the file";
        Form->ChkBox50Scl.Click();
        EXPECT_EQ(Editor.Img50mmScl.GetBounds(), (TRect{504, 362, 7, 82}));
        Form->ChkBoxGray.Click();
        EXPECT_TRUE(Editor.ImgGraySclPalet.IsVisible());
        // Index 1 replaces the palette by the block, which has to appear on the panel of the type
        // chosen next.
        Form->RadioGrpGrayType.SetItemIndex(1);
        ShowType(itScano);
        EXPECT_THAT(GetShown().Panel->GetGraphics(), testing::Contains(&Editor.ImgGraySclBlock));
        EXPECT_FALSE(Editor.ImgGraySclPalet.IsVisible());
        EXPECT_EQ(Editor.Img50mmScl.GetBounds(), (TRect{486, 40, 7, 434}));
        Form->ChkBoxID.Click();
        EXPECT_FALSE(GetRow(1).List.CanFocus() || GetEditor().BbtnRead.CanFocus() || GetShown().Panel->CanFocus());
    });
    EXPECT_THAT(ReadKey(UsesPath, "CT_CombiInfo", L"ウィンドウ幅"), testing::EndsWith(",0"));
}

} // namespace
} // namespace quadrell::test
