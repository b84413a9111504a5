#include "layout/Settings.h"

#include "Samples.h"
#include "layout/FmSetLayout.h"
#include "overlay/FmFlDlg.h"
#include "support/FakeDesktop.h"
#include "support/FakeHost.h"
#include "support/Records.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

#include <random>

namespace quadrell::test {
namespace {

using namespace ui;
using testing::EndsWith;

struct Settings : testing::Test {
    Settings() { samples::Install(); }

    bool Run(const std::function<void(TFormSetLayout&)>& Work, int ClosingKey = vkReturn) {
        Desktop.Users.push_front([&](TForm& Form) {
            Work(static_cast<TFormSetLayout&>(Form));
            Form.PressKey(ClosingKey, 0);
        });
        return SetFrameLayout(Rec, 512, 12, 6);
    }

    void ExpectErrorBox() {
        Desktop.Users.emplace_back([](TForm& Box) { EXPECT_EQ(Box.GetText(), L"エラー"); });
    }

    void Choose(TGraphicControl& Control, const wchar_t* Command) {
        Desktop.Command = Command;
        Control.RequestContextMenu({});
    }

    static const TFrameConfig& GetCt(TFormSetLayout& Form) {
        return Form.FrmFrIdCfg1.GetContent().FrameConfigs.at(itCtAna);
    }

    TScratch Scratch;
    TFakeHost Host;
    TFakeDesktop Desktop;
    TLayoutRecord Rec{};
};

TEST_F(Settings, StoresClampedValuesOnOkOnly) {
    EXPECT_FALSE(Run([](auto& Form) { Form.RadioBtnFmt55.Click(); }, vkEscape));
    EXPECT_EQ(+Rec.FrameCount, 0);
    EXPECT_EQ(+Rec.Overlay.ScanoMatrix, 128);
    EXPECT_FALSE(Exists(LayoutPath));

    Rec = MakePatternRecord();
    EXPECT_TRUE(Run([](auto&) {}));
    const TLayoutSettings Clamped{2, 2, 2, 1, 2, 1, 1, 1, 0x5A, 1, 1, 10, 1, 0x5A, 1, 99};
    EXPECT_EQ(GetBytes(Rec.Settings), GetBytes(Clamped));
    EXPECT_EQ(+Rec.PenColor, 0x5A5A5A5A);
    EXPECT_EQ(+Rec.Overlay.ScanoPos, 3);
    EXPECT_EQ(GetDrawOrder(Rec), GetDrawOrder(MakePatternRecord()));

    MakeReadOnly(LayoutPath);
    EXPECT_TRUE(Run([](auto&) {}));
    EXPECT_THAT(Host.Notices, testing::ElementsAre(EndsWith(L"(CODE = 5)")));
}

TEST_F(Settings, MalformedInUseFileGivesTheWarningAndIsLeftAlone) {
    PutFile(UsesPath, "[Def_Font]");
    EXPECT_TRUE(Run([](auto& Form) { EXPECT_TRUE(Form.MemoWarning.IsVisible()); }));
    EXPECT_EQ(GetFile(UsesPath), "[Def_Font]");
}

TEST_F(Settings, SimpleIdLinesFollowTheHeightOfTheLabels) {
    Run([](auto&) {});
    WriteKey(SimpleIdPath, "Def_Used22", L"FontSize", L"11");
    WriteKey(SimpleIdPath, "Def_Used22", L"テーブル位置", L"3,1,29,0,2,6,1");
    Run([&](TFormSetLayout& Form) {
        Choose(Form.FrmSimpleId1.GetLabel(3), L"右寄せ");
        Form.FrmSimpleId1.BtnWrite.Click();
    });
    EXPECT_EQ(ReadKey(SimpleIdPath, "Def_Used22", L"テーブル位置"), "3,511,29,2,2,6,1");
    EXPECT_EQ(ReadKey(SimpleIdPath, "Def_Used22", L"FontSize"), "11");
}

TEST_F(Settings, UnreadableSimpleIdFileIsNeitherSwitchedToNorOverwritten) {
    ExpectErrorBox();
    Run([&](TFormSetLayout& Form) {
        TFrmSimpleId& Editor = Form.FrmSimpleId1;
        MakeUnreadable(SimpleIdPath);
        Editor.CbBoxFormat.Pick(0);
        EXPECT_EQ(Editor.CbBoxFormat.GetItemIndex(), 3);
        Choose(Editor.GetLabel(1), L"非表示");
        Editor.BtnWrite.Click();
    });
    EXPECT_EQ(GetFile(SimpleIdPath).size(), 17'000'000U);
}

TEST_F(Settings, HidingALabelHidesItsGroupAndSurvivesABadChosenFile) {
    PutFile(DataPath + L"Bad.ini", "[UserInformation]");
    Desktop.Users.emplace_back([](TForm& Form) {
        static_cast<TFrmFlDlg&>(Form).EditSelFileName.SetText(L"Bad.ini");
        Form.PressKey(vkReturn, 0);
    });
    Desktop.Users.emplace_back([](TForm& Question) { Question.PressKey('Y', 0); });
    ExpectErrorBox();
    Run([&](TFormSetLayout& Form) {
        GetCt(Form).Panel->PressMouse(mbLeft, ssLeft, {5, 5});
        GetCt(Form).Panel->ReleaseMouse(mbLeft);
        EXPECT_THAT(GetCt(Form).SelItems, testing::UnorderedElementsAre(1, 9));
        Choose(*GetCt(Form).Pages[0].Items[0].Label, L"非表示(&I)");
        Form.FrmFrIdCfg1.BbtnRead.Click();
    });
    EXPECT_THAT(ReadKey(UsesPath, "CT_PatInfo", L"患者番号"), EndsWith(",0"));
    EXPECT_THAT(ReadKey(UsesPath, "CT_ImgInfo", L"スライス番号"), EndsWith(",0"));
    EXPECT_THAT(ReadKey(UsesPath, "Scano_PatInfo", L"患者番号"), EndsWith(",1"));
}

TEST_F(Settings, SampleTextsAreClearOfOneAnotherAndOfTheScales) {
    Rec.Overlay.OverlayLevelWidth = Rec.Overlay.OverlayGrayScale = Rec.Overlay.Overlay50mmScale = 1;
    Run([](TFormSetLayout& Form) {
        for (const TImageType Type : {itCtAna, itScano}) {
            Form.FrmFrIdCfg1.CbBoxImg.Pick(Type ^ 1);
            const TFrameConfig& Config = Form.FrmFrIdCfg1.GetContent().FrameConfigs.at(Type);
            for (const TPageItem& Page : Config.Pages)
                for (const TIdConfig& Item : Page.Items)
                    for (const TGraphicControl* Other : Config.Panel->GetGraphics())
                        EXPECT_FALSE(Item.Label->IsVisible() && Other != Item.Label.get() &&
                                     Other != Config.Image.get() &&
                                     Other->GetBounds().Intersects(Item.Label->GetBounds()))
                            << Item.Label->Name << " and " << Other->Name;
        }
    });
}

TEST_F(Settings, AfterARandomWalkWhatIsSavedIsWhatWasShown) {
    std::mt19937 Random(1);
    std::vector<std::pair<TIdData, bool>> Shown;
    Run([&](TFormSetLayout& Form) {
        const TFrameConfig& Config = GetCt(Form);
        for (int Step = 0; Step < 500; ++Step) {
            const TPageItem& Page = Config.Pages[Random() % 5];
            const TIdConfig& Item = Page.Items[Random() % Page.Items.size()];
            Config.Panel->PressMouse(mbLeft, ssLeft | (Random() % 2 ? ssCtrl : 0), Item.Label->GetBounds().GetCenter());
            Config.Panel->ReleaseMouse(mbLeft);
            Item.ListItem->SetChecked(Random() % 2);
            ASSERT_EQ(Item.Selected, Item.ListItem->IsSelected() && Item.ListItem->IsChecked());
            ASSERT_EQ(Item.Shape->IsVisible(), Item.Selected);
            ASSERT_EQ(std::ranges::count(Config.SelItems, Item.IdData.ItemNo), Item.Selected);
        }
        for (const TPageItem& Page : Config.Pages)
            for (const TIdConfig& Item : Page.Items)
                Shown.emplace_back(Item.IdData, Item.Label->IsVisible());
    });
    const TIniFile Saved(GetFile(UsesPath));
    EXPECT_EQ(Shown.size(), 69U);
    for (const auto& [Item, Visible] : Shown)
        EXPECT_THAT(Saved.Read(Item.Section, Item.Name), EndsWith(Visible ? ",1" : ",0"));
}

} // namespace
} // namespace quadrell::test
