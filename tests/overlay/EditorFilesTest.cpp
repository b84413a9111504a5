/*
 * Checks what the editor reads and writes when it saves, and how another definition is chosen. A
 * save starts from the source named in the File key and puts the editor's lines into it; if that
 * source is missing or damaged, the in-use file serves as the base instead. Boxes and the chooser
 * must be announced to Desktop or by ExpectChooser before the step that opens them.
 */
#include "support/EditorTest.h"

namespace quadrell::test {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::EndsWith;

// It has 19 fields; the first is the item number by which GetItem finds it, the last the visible
// flag.
constexpr const wchar_t* NewItem = L"900,4,6,1,1,1,#0,#0,200,200,12,50,0,0,0,#0,9,0,1";

struct EditorFiles : TEditorTest {
    void Hide(int ItemNo) const { GetItem(ItemNo).ListItem->SetChecked(false); }
    void Browse() const { GetEditor().BbtnRead.Click(); }
    static std::string GetSaved(std::wstring_view Name) { return ReadKey(UsesPath, "CT_PatInfo", Name); }
};

// The source now has a different line for 患者名, but the editor's own line wins, with just its last
// digit changed to 0. Added comes in from the source, and Stale goes because the source lacks it.
TEST_F(EditorFiles, SaveRebuildsFromTheSourceAndKeepsTheEditorsLines) {
    const std::string Line = GetSaved(L"患者名");
    WriteKey(DefaultPath, "CT_PatInfo", L"患者名", NewItem);
    WriteKey(DefaultPath, "CT_PatInfo", L"Added", NewItem);
    WriteKey(UsesPath, "Stale", L"Key", L"1");
    Edit([&] { Hide(13); });
    EXPECT_EQ(GetSaved(L"患者名"), Line.substr(0, Line.size() - 1) + "0");
    EXPECT_EQ(GetSaved(L"Added"), Sjis(NewItem));
    EXPECT_EQ(ReadKey(UsesPath, "Stale", L"Key"), "");
    EXPECT_EQ(ReadKey(UsesPath, "UserInformation", L"Version"), "V1.93");
}

TEST_F(EditorFiles, SourceOutsideTheDirectoryCountsAsMissing) {
    PutFile(L"../Datas/Outside.ini", GetFile(DefaultPath));
    WriteKey(UsesPath, "UserInformation", L"File", L"..\\Outside.ini");
    WriteKey(UsesPath, "Mine", L"Key", L"kept");
    // The page is captioned CT_CombiInfo while its section is called Always. The caption decides,
    // so unticking item 900 does not change its saved flag.
    WriteKey(UsesPath, "CT_Pages", L"CT_CombiInfo", L"Always,1,1");
    WriteKey(UsesPath, "Always", L"Item", NewItem);
    Edit([&] {
        Hide(13);
        Hide(900);
    });
    EXPECT_THAT(GetSaved(L"患者名"), EndsWith(",0"));
    EXPECT_EQ(ReadKey(UsesPath, "Mine", L"Key"), "kept");
    EXPECT_THAT(ReadKey(UsesPath, "Always", L"Item"), EndsWith(",1")) << "for the caption of its page";
}

TEST_F(EditorFiles, DamagedSourceCountsAsMissing) {
    const std::string Source = GetFile(DefaultPath);
    const std::string InUse = GetFile(UsesPath);
    Edit([&] {
        // The source disappears only after the editor has opened, so the save is the first to miss
        // it. The result is the yardstick for all the damages below.
        Delete(DefaultPath);
        Hide(13);
    });
    const std::string Expected = GetFile(UsesPath);
    ASSERT_THAT(GetSaved(L"患者名"), EndsWith(",0"));

    const std::function<void()> Damages[] = {
        [] { PutFile(DefaultPath, ""); },
        [&] { PutFile(DefaultPath, Source.substr(0, Source.find("Style="))); },
        [] { WriteKey(DefaultPath, "Scano_Groups", L"4", L"Name,0,148,l49"); },
        [] { WriteKey(DefaultPath, "Def_Font", L"Size", L"nine"); },
        [] { WriteKey(DefaultPath, "CT_PatInfo", L"Added", L"900,4,6,1,1,1,#0,#0,O,200,12,50,0,0,0,#0,9,0,1"); },
        [] { WriteKey(DefaultPath, "CT_PatInfo", L"No float", L"900,4,6,1,17,1,#0,#0,0,200,12,50,0,0,0,#0,9,0,1"); },
        [] { WriteKey(DefaultPath, "SampleImage", L"CtAnaImg", L"SampleCtId.cti"); },
    };
    for (const auto& Damage : Damages) {
        // Both files are restored each time, since a damage would otherwise add to the one before
        // and the last save would already have hidden item 13.
        PutFile(DefaultPath, Source);
        PutFile(UsesPath, InUse);
        Damage();
        Edit([&] { Hide(13); });
        // Comparing inside EXPECT_TRUE prints the index of the damage rather than two whole files.
        // The index relies on Damage being a reference into the array.
        EXPECT_TRUE(GetFile(UsesPath) == Expected) << "damage " << &Damage - Damages;
    }
}

TEST_F(EditorFiles, SaveShowsNoBoxForASampleBlockOutOfReach) {
    // The link points to itself, so the name exists but opening it fails.
    std::filesystem::create_symlink("Loop.cti", ToNative(DataPath + L"Loop.cti"));
    WriteKey(DefaultPath, "SampleImage", L"CtAnaQev", L"Loop.cti");
    Edit([&] { Hide(13); });
    EXPECT_THAT(GetSaved(L"患者名"), EndsWith(",0"));

    Desktop.ExpectBox(L"画像ファイルが不正です。"); // the next set-up does
    Desktop.Users.emplace_back([](TForm& Dialog) { Dialog.Close(mrCancel); });
    SetFrameLayout(Rec, 512, 12, 6);
}

// Site.ini itself loads, but the source it names does not, so the save falls back to the in-use
// file. In the second run that file is unusable too, and it must be left as it is.
TEST_F(EditorFiles, ChosenFileWithADamagedSourceGoesIntoTheInUseFileIfThatLoads) {
    WriteKey(AddDefinition(L"Malformed.ini"), "Def_Font", L"Size", L"nine");
    WriteKey(AddDefinition(L"Site.ini"), "UserInformation", L"File", L"Malformed.ini");
    ExpectChooser(L"Site.ini");
    Edit([&] {
        Browse();
        Hide(13);
    });
    EXPECT_THAT(GetSaved(L"患者名"), EndsWith(",0"));

    ExpectChooser(L"Site.ini");
    Edit([&] {
        Browse();
        PutFile(UsesPath, "damaged meanwhile");
    });
    EXPECT_EQ(GetFile(UsesPath), "damaged meanwhile");
}

TEST_F(EditorFiles, ChosenFileIsShownAtOnceAndInUseAfterOk) {
    WriteKey(AddDefinition(L"施設表.ini"), "CT_PatInfo", L"Added", NewItem);
    Rec.Overlay.OverlayGrayScale = 1;
    const std::string Before = GetFile(UsesPath);
    ExpectChooser(L"施設表.ini");
    Edit([&] {
        ShowType(itScano);
        Browse();
        EXPECT_EQ(GetEditor().CbBoxImg.GetSelectedText(), L"その他");
        EXPECT_TRUE(GetItem(900).ListItem->List.CanFocus());
        EXPECT_TRUE(Form->ChkBoxLW.IsChecked());
        EXPECT_THAT(GetShown().Panel->GetGraphics(), testing::Contains(&GetEditor().ImgGraySclPalet));
        EXPECT_EQ(GetFile(UsesPath), Before);
    });
    EXPECT_EQ(ReadKey(UsesPath, "UserInformation", L"File"), Sjis(L"施設表.ini"));
    EXPECT_EQ(GetSaved(L"Added"), Sjis(NewItem));
}

// Hiding item 1 marks the content as changed, which brings up the question before the error box.
// That the question comes again for the second file shows that the failed read kept the change.
// Item 9 follows as the partner of 1, while the Scano items keep their flags.
TEST_F(EditorFiles, ChosenFileThatFailsLeavesTheEditorWithItsChanges) {
    WriteKey(AddDefinition(L"Malformed.ini"), "Scano_Groups", L"1", L"Name,0,x");
    MakeUnreadable(AddDefinition(L"Unreadable.def"));
    Edit([&] {
        Hide(1);
        for (const wchar_t* Name : {L"Malformed.ini", L"Unreadable.def"}) {
            ExpectChooser(Name);
            Desktop.ExpectBox(L"編集内容を破棄して", 'Y');
            Desktop.ExpectBox(L"画像ID表示情報の読み込みでエラーが発生しました。");
            Browse();
        }
    });
    EXPECT_THAT(GetSaved(L"患者番号"), EndsWith(",0"));
    EXPECT_THAT(ReadKey(UsesPath, "CT_ImgInfo", L"スライス番号"), EndsWith(",0"));
    EXPECT_THAT(ReadKey(UsesPath, "Scano_PatInfo", L"患者番号"), EndsWith(",1"));
    EXPECT_EQ(ReadKey(UsesPath, "UserInformation", L"File"), "FrIdDefault.ini");
}

// Notes.ini is left out because it has no definition in it. The row of A.ini has two blanks in a
// row since its mark is empty. With the name field cleared OK does nothing, but a double click
// still takes the selected row.
TEST_F(EditorFiles, ChooserListsDefinitionsAndSelectsTheLastMarked) {
    AddDefinition(L"A.ini");
    AddDefinition(L"Site.INI");
    PutFile(DataPath + L"Notes.ini", "[Other]");
    TFrmFlDlg Chooser;
    Chooser.ListConfigFiles(DataPath, L"Site.INI");
    std::vector<std::wstring> Rows;
    for (const TListItem& Row : Chooser.LvFlList.GetItems())
        Rows.push_back(Row.Texts[0] + L" " + Row.Texts[1] + L" " + Row.Texts[2]);
    EXPECT_THAT(Rows, ElementsAre(L"A.ini  初期設定", L"FrIdDefault.ini 使用中 初期設定", L"Site.INI 編集中 初期設定"));
    EXPECT_EQ(Chooser.EditSelFileName.GetText(), L"Site.INI");

    Chooser.EditSelFileName.SetText(L"");
    Chooser.BbtnOk.Click();
    EXPECT_EQ(Chooser.GetModalResult(), mrNone);
    Chooser.LvFlList.OnDblClick();
    EXPECT_EQ(Chooser.ResultFileName, L"Site.INI");
}

TEST_F(EditorFiles, ChooserStaysOpenForAMissingFileAndAfterNo) {
    AddDefinition(L"Site.ini");
    PutFile(L"../Datas/Outside.ini", GetFile(DefaultPath));
    // Outside.ini exists and is still reported as not found. Modified is set, yet the files being
    // edited or in use get their own question, and the last name gets the one about discarding
    // changes.
    const std::pair<const wchar_t*, const wchar_t*> Cases[] = {
        {L"Missing.ini", L"<Missing.ini> 設定ファイルが見つかりません。"},
        {L"..\\Outside.ini", L"設定ファイルが見つかりません。"},
        {L"Site.ini", L"編集中ファイル <Site.ini> を読み直します。"},
        {L"FrIdDefault.ini", L"使用中ファイル <FrIdDefault.ini> を読み直します。"},
        {L"FrIdViewerUses.ini", L"編集内容を破棄して、<FrIdViewerUses.ini> を読み込みます。"},
    };
    TFrmFlDlg Chooser;
    Chooser.ListConfigFiles(DataPath, L"Site.ini");
    Chooser.Modified = true;
    for (const auto& [Name, Text] : Cases) {
        Desktop.ExpectBox(Text, vkEscape);
        Chooser.EditSelFileName.SetText(Name);
        Chooser.BbtnOk.Click();
        EXPECT_EQ(Chooser.GetModalResult(), mrNone);
        EXPECT_EQ(&Chooser.GetActiveControl(), &Chooser.EditSelFileName);
    }
}

} // namespace
} // namespace quadrell::test
