// A user who does anything, in any order, in the overlay editor.
#include "support/EditorTest.h"

#include <map>
#include <random>
#include <set>

namespace quadrell::test {
namespace {

using namespace ui;

// Takes random steps and compares the editor's records with its controls after each one. The seed
// is the test parameter, so a failing walk can be repeated.
struct RandomWalk : TEditorTest, testing::WithParamInterface<unsigned> {
    template <class TChoice>
    TChoice Pick(const std::vector<TChoice>& Choices) {
        // Choices must not be empty. An entry given twice is picked twice as often.
        return Choices[Random() % Choices.size()];
    }

    const TIdConfig& PickItem() { return *Pick(ListItems()); }
    // Three times out of four this is the centre of a label. The label may be hidden, and the
    // click then reaches the picture.
    TPoint PickPoint() { return Random() % 4 ? PickItem().Label->GetBounds().GetCenter() : TPoint{300, 300}; }
    TListItem& PickRow() {
        // Tag gives the index into Pages, because the position among the shown pages shifts when a
        // page is hidden.
        const TPageItem& Page = GetShown().Pages.at(Pick(GetShown().PageControl->GetShownPages())->Tag);
        return *Page.Items[Random() % Page.Items.size()].ListItem;
    }

    void ReadFile() {
        const std::wstring Name = Pick<std::wstring>({L"FrIdDefault.ini", L"Site.ini", L"Malformed.ini"});
        ExpectChooser(Name);
        // The question appears if either type has changes, so it must be expected in just that
        // case and before the click.
        if (std::ranges::any_of(GetEditor().GetContent().FrameConfigs, &TFrameConfig::Modified))
            Desktop.ExpectBox(L"よろしいですか？", 'Y');
        if (Name == L"Malformed.ini")
            Desktop.ExpectBox(L"エラー");
        GetEditor().BbtnRead.Click();
    }

    void Step() {
        Desktop.Command = {Pick<std::wstring>({L"表示(&V)", L"非表示(&I)", L"非表示(&I)", L"すべて選択(&A)",
                                               L"選択解除(&Z)", L"その他(&C)", L"スキャノグラム画像(&S)"})};
        const auto Keys = Pick<TShiftState>({0, 0, ssCtrl, ssShift});
        TListItem& Row = PickRow();
        // Reading a file can replace the rows, so the step ends here and Row is not used
        // afterwards. This happens about ten times in a walk of 1000 steps.
        if (Random() % 100 == 0)
            return ReadFile();
        // One of the actions is picked and called at once. Press and release are separate actions,
        // so a release may come without a press or with another button.
        Pick<std::function<void()>>({
            [&] { ClickPicture(PickPoint(), mbLeft, Keys); },
            [&] { ClickPicture(PickPoint(), mbRight, Keys); },
            [&] { GetShown().Panel->PressMouse(mbLeft, ssLeft | ssRight, PickPoint()); },
            [&] {
                GetShown().Panel->ReleaseMouse(Pick<TMouseButton>({mbLeft, mbRight, mbMiddle}));
            },
            [&] { PressRow(Row, Keys); },
            [&] { Row.SetChecked(Random() % 3 != 0); },
            [&] { Row.List.OnContextPopup(&Row, {}); },
            [&] {
                Form->PressKey(Pick<int>({vkTab, vkSpace, vkDown, vkUp, vkNext}), Keys);
            },
            [&] {
                Pick<TCheckBox*>({&Form->ChkBoxLW, &Form->ChkBoxGray, &Form->ChkBox50Scl})->Click();
            },
        })();
    }

    void CheckItem(int Type, int PageIndex, int Index, const TPageItem& Page) const {
        const TIdConfig& Item = Page.Items[Index];
        const std::wstring Place =
            std::to_wstring(Type) + L"Pg" + std::to_wstring(PageIndex) + L"Id" + std::to_wstring(Index);
        // For type 0, page 1 and index 2 the joined names are tLblID0Pg1Id2tShpID0Pg1Id2.
        ASSERT_EQ(Item.Label->Name + Item.Shape->Name, L"tLblID" + Place + L"tShpID" + Place);
        ASSERT_EQ(Item.ListItem, &Page.ListView->GetItems()[Index]);
        ASSERT_EQ(Item.Label->Hint, Item.ListItem->GetCaption());
        // A row can stay selected while unticked, but its item then no longer counts as selected.
        // The colour below follows the row alone.
        ASSERT_EQ(Item.Selected, Item.ListItem->IsSelected() && Item.ListItem->IsChecked());
        ASSERT_EQ(Item.Shape->IsVisible(), Item.Selected);
        ASSERT_EQ(Item.Label->GetFont().Color, Item.ListItem->IsSelected() ? clAqua : clWhite);
        const bool BySwitch = Item.IdData.ItemNo == ItemWindowWidth || Item.IdData.ItemNo == ItemWindowLevel;
        ASSERT_EQ(Item.Label->IsVisible(), BySwitch ? Form->ChkBoxLW.IsChecked() : Item.ListItem->IsChecked());
    }

    void CheckType(int Type) const {
        const TFrameConfig& Config = GetEditor().GetContent().FrameConfigs.at(Type);
        // The box lists the types in reverse: index 0 stands for type 1 and index 1 for type 0.
        ASSERT_EQ(Config.Panel->IsVisible(), Type == (GetEditor().CbBoxImg.GetItemIndex() ^ 1));
        // A multiset ignores the order but still shows a number that was recorded twice.
        std::multiset<std::int32_t> Selected;
        std::map<std::int32_t, bool> GroupShown;
        for (int PageIndex = 0; PageIndex < std::ssize(Config.Pages); ++PageIndex)
            for (int Index = 0; const TIdConfig& Item : Config.Pages[PageIndex].Items) {
                CheckItem(Type, PageIndex, Index++, Config.Pages[PageIndex]);
                if (Item.Selected)
                    Selected.insert(Item.IdData.ItemNo);
                const bool Shown = Item.Label->IsVisible();
                // The first member of a group stores its visibility, and the later ones must match
                // it. Group 0 means no group.
                ASSERT_TRUE(Item.IdData.GroupNo == 0 ||
                            GroupShown.try_emplace(Item.IdData.GroupNo, Shown).first->second == Shown);
            }
        ASSERT_EQ(std::multiset(Config.SelItems.begin(), Config.SelItems.end()), Selected);
    }

    std::map<std::string, bool> ListVisibility() const {
        std::map<std::string, bool> Shown;
        for (const TImageType Type : {itCtAna, itScano}) {
            ShowType(Type);
            for (const TIdConfig* Item : ListItems())
                Shown[Item->IdData.Section + "/" + Item->IdData.Name] = Item->Label->IsVisible();
        }
        return Shown;
    }

    std::mt19937 Random{GetParam()};
};

TEST_P(RandomWalk, KeepsTheRecordsInStepAndSavesWhatWasShown) {
    WriteKey(AddDefinition(L"Site.ini"), "Scano_Pages", L"画像情報", L"Scano_ImgInfo,16,0");
    WriteKey(AddDefinition(L"Malformed.ini"), "Scano_Groups", L"1", L"Name,0,x");
    std::map<std::string, bool> Shown;
    Edit([&] {
        // A failed ASSERT leaves only the helper it stands in, so the loop has to look for
        // failures itself.
        for (int Count = 0; Count < 1000 && !HasFailure(); ++Count) {
            SCOPED_TRACE("step " + std::to_string(Count));
            Step();
            CheckType(itCtAna);
            CheckType(itScano);
        }
        Shown = ListVisibility();
    });

    // This is the number of items left by the reduction, 69 for CT and 47 for Scano.
    ASSERT_EQ(Shown.size(), 116U);
    const TIniFile Saved(GetFile(UsesPath));
    for (const auto& [Path, Visible] : Shown) {
        // The first slash is the separator, since an item name such as Adaptive-mA ON/OFF can
        // contain another.
        const std::size_t Slash = Path.find('/');
        EXPECT_THAT(Saved.Read(Path.substr(0, Slash), Path.substr(Slash + 1)),
                    testing::EndsWith(Visible ? ",1" : ",0"));
    }
    Edit([&] { EXPECT_EQ(ListVisibility(), Shown); });
}

// The end is excluded, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seed, RandomWalk, testing::Range(1U, 7U));

} // namespace
} // namespace quadrell::test
