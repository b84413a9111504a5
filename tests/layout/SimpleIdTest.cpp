/*
 * Tests the definition file for the simple image ID texts at two levels. The first group gives
 * TDispSimpleId hand-written lines and looks at the rows it reads and the text it writes back. The
 * second works the editor inside the settings dialog through menus and buttons and then reads the
 * stored lines. A line has seven fields, among them the item number first, then X and Y, the
 * alignment, the text line and, at the end, whether the item is shown.
 */
#include "support/DialogTest.h"

namespace quadrell::test {
namespace {

using namespace ui;

struct SimpleIdFile : testing::Test {
    SimpleIdFile() { Definition.FileName = SimpleIdPath; }

    // The foreign section lets a test see that saving keeps it. FormatCode is cleared because an
    // earlier Load may have left 22 there.
    void Load(const std::string& Lines) {
        PutFile(SimpleIdPath, "[Def_Used22]\n" + Lines + "\n[Other]\nKey=kept");
        Definition.FormatCode = 0;
        ASSERT_TRUE(Definition.SetFormat(22));
    }

    TScratch Scratch;
    TDispSimpleId Definition{96};
};

TEST_F(SimpleIdFile, IsMadeWithTheDefaultsOnlyWhenMissing) {
    // Reading does not make the file; that is left to EnsureFile, which in turn leaves an existing
    // file alone, even one without a section.
    EXPECT_FALSE(Definition.SetFormat(22));
    ASSERT_TRUE(Definition.EnsureFile());
    EXPECT_EQ(TIniFile(GetFile(SimpleIdPath)).GetSectionNames().size(), 10U);
    EXPECT_EQ(ReadKey(SimpleIdPath, "Def_Used11", L"左右表示"), "4,866,27,0,2,4,1");
    EXPECT_EQ(ReadKey(SimpleIdPath, "Def_Used23", L"ウィンドウ幅"), "5,339,53,2,4,5,1");
    EXPECT_EQ(ReadKey(SimpleIdPath, "Def_UsedFr", L"ストップウォッチ"), "7,1,498,0,-1,10,1");
    EXPECT_EQ(ReadKey(SimpleIdPath, "Def_Used55", L"FontName"), Sjis(L"ＭＳ ゴシック"));

    PutFile(SimpleIdPath, "; mine");
    EXPECT_TRUE(Definition.EnsureFile());
    EXPECT_EQ(GetFile(SimpleIdPath), "; mine");
}

TEST_F(SimpleIdFile, DamagedItemLinesTakeTheFallbacks) {
    const std::pair<std::string, TSimpleIdItem> Cases[] = {
        {"a=7,, 1,$10,2,-1,300,2", {7, 1, 16, 2, -1, 44, 0}},
        {"a=x,1x,65537,'0,1',0,0,1", {1, 0, 1, 0, 0, 0, 1}},
        {"a=1,2,3,4,5,6\nb=\nFontX=1,1,1,1,1,1,1\nfontsize=x,9,9,0,0,0,1", {1, 9, 9, 0, 0, 0, 1}},
        {"a=1,2,3,4,5,6,7,8", {}},
    };
    for (const auto& [Lines, FirstRow] : Cases) {
        Load(Lines);
        EXPECT_EQ(Definition.SimpleIdItems[0], FirstRow) << Lines;
    }

    // Ten rows are kept. Their numbers come from the fallback, so the last row has 10 and the
    // eleventh line is dropped.
    std::string Eleven;
    for (int Line = 1; Line <= 11; ++Line)
        Eleven += "k" + std::to_string(Line) + "=?,1,1,0,0,1,1\n";
    Load(Eleven);
    EXPECT_EQ(Definition.SimpleIdItems.back().ItemNo, 10);
}

TEST_F(SimpleIdFile, FontKeysAreWrittenBackInTheirPlainForm) {
    // Key, text in the file, text after saving. 11259375 is 0xABCDEF, and a style of 259 keeps its
    // low byte, 3. A name is cut to 31 characters, as a Windows font name has room for 32 with its
    // closing zero. Unknown values give the defaults, such as clAqua for "red".
    const std::array<std::string, 3> Cases[] = {
        {"FontSize", "abc", "10"},
        {"FontSize", "11", "11"},
        {"FontColor", "clmenubar", "clMenuBar"},
        {"FontColor", "$000000FF", "clRed"},
        {"FontColor", "11259375", "$00ABCDEF"},
        {"FontColor", "red", "clAqua"},
        {"FontStyle", "259", "3"},
        {"FontCharset", "128", "DEFAULT_CHARSET"},
        {"FontCharset", "greek_charset", "GREEK_CHARSET"},
        {"FontName", std::string(40, 'n'), std::string(31, 'n')},
    };
    for (const auto& [Key, Read, Written] : Cases) {
        Load(Key + "=" + Read);
        ASSERT_TRUE(Definition.SaveFormat());
        const TIniFile Saved(GetFile(SimpleIdPath));
        EXPECT_EQ(Saved.Read("Def_Used22", Key), Written);
        // The saved section is written anew behind the foreign one.
        EXPECT_THAT(Saved.GetSectionNames(), testing::ElementsAre("Other", "Def_Used22"));
        EXPECT_EQ(Saved.GetEntries("Def_Used22").size(), 5U) << "empty rows give no key";
    }
}

// The first Run makes the definition file, so that the tests can change it or read it before they
// open the dialog themselves.
struct SimpleIdEditor : TDialogTest {
    SimpleIdEditor() {
        Run(); // makes the file
    }

    TFrmSimpleId& GetEditor() const { return Form->FrmSimpleId1; }
    const TRect& GetPlace(int ItemNo) const { return GetEditor().GetLabel(ItemNo).GetBounds(); }
    void ChooseOn(int ItemNo, std::vector<std::wstring> Command) {
        Choose(GetEditor().GetLabel(ItemNo), std::move(Command));
    }

    static std::string GetStored(std::wstring_view Key, std::string_view Section = "Def_Used22") {
        return ReadKey(SimpleIdPath, Section, Key);
    }
};

TEST_F(SimpleIdEditor, MenuCommandsAreStoredByTheWriteButtonAlone) {
    Run([&] {
        EXPECT_EQ(GetPlace(5).GetRight(), 510);
        ChooseOn(1, {L"下から", L"2行目"});
        ChooseOn(2, {L"上から", L"4行目"});
        ChooseOn(2, {L"右寄せ"});
        EXPECT_EQ(GetPlace(2).GetRight(), 511);
        ChooseOn(5, {L"左寄せ"});
        ChooseOn(6, {L"非表示"});
        // The menu of the empty canvas adds an item. Its command is set beforehand, since the menu
        // asks for it at once.
        Desktop.Command = {L"造影剤"};
        GetEditor().PnlImgBase.RequestContextMenu({256, 256});
        GetEditor().BtnWrite.Click();
        ChooseOn(5, {L"非表示"}); // dropped by OK
    });
    EXPECT_EQ(GetStored(L"患者番号＋スライス番号"), "1,1,485,0,-2,26,1");
    // The fourth line from above is stored as 3, with Y = 1 + 3 × 13 = 40. Right alignment puts X
    // at 511.
    EXPECT_EQ(GetStored(L"患者名"), "2,511,40,2,3,26,1");
    EXPECT_EQ(GetStored(L"ウィンドウ幅"), "5,1,53,0,4,5,1");
    EXPECT_EQ(GetStored(L"ウィンドウレベル"), "6,511,66,2,5,5,0");
    EXPECT_EQ(GetStored(L"造影剤"), "10,1,27,0,2,1,1");
}

TEST_F(SimpleIdEditor, TypedXMustLieOnTheCanvas) {
    // 0 and 512 lie just outside the range from 1 to 511. A refused entry leaves the label at 433,
    // where it began.
    const std::pair<std::wstring, int> Cases[] = {{L"0", 433}, {L"512", 433}, {L"abc", 433}, {L"511", 511}};
    Run([&] {
        for (const auto& Case : Cases) {
            // The answer is queued before the command, because the box opens inside ChooseOn.
            Desktop.Users.emplace_back([&](TForm& Box) {
                Box.GetActiveControl().SetText(Case.first);
                Box.PressKey(vkReturn, 0);
            });
            ChooseOn(4, {L"任意"});
            EXPECT_EQ(GetPlace(4).Left, Case.second);
        }
    });
}

TEST_F(SimpleIdEditor, LabelsKeepTheirLinesInAnotherFont) {
    Desktop.Font = TFont{L"Arial", -27, 0x0000FF, fsBold};
    Run([&] {
        GetEditor().BtnFont.Click();
        EXPECT_EQ(GetPlace(5).GetRight(), 511);
        GetEditor().BtnWrite.Click();
    });
    // Lines are now 26 high. The third line from above lands at 1 + 2 × 26 = 53, and the last one
    // at 511 - 26 = 485; the stored line numbers 2 and -1 stay.
    EXPECT_EQ(GetStored(L"テーブル位置"), "3,1,53,0,2,6,1");
    EXPECT_EQ(GetStored(L"ストップウォッチ"), "7,1,485,0,-1,10,1");
    EXPECT_EQ(GetStored(L"FontSize") + GetStored(L"FontName") + GetStored(L"FontColor"), "20ArialclRed");
}

TEST_F(SimpleIdEditor, StoredLinesFollowTheHeightByWhichTheLabelsWerePlaced) {
    for (const wchar_t* Size : {L"11", L"0"}) {
        WriteKey(SimpleIdPath, "Def_Used22", L"FontSize", Size);
        Run([&] {
            ChooseOn(3, {L"上から", L"3行目"});
            GetEditor().BtnWrite.Click();
        });
        EXPECT_THAT(GetStored(L"テーブル位置"), testing::EndsWith(",0,2,6,1"));
        EXPECT_EQ(GetStored(L"FontSize"), Sjis(Size));
    }
}

TEST_F(SimpleIdEditor, SwitchingTheFormatAsksAboutUnsavedEdits) {
    // The answer, the matrix shown afterwards and the end of the stored row. Escape stays on the
    // old format, N switches and drops the edit, Y stores it first. Y comes last, since it alone
    // changes the row that the other cases expect to find.
    const std::tuple<int, const wchar_t*, const char*> Cases[] = {
        {vkEscape, L"縦 512 × 横 512", ",1"}, {'N', L"縦 204 × 横 204", ",1"}, {'Y', L"縦 204 × 横 204", ",0"}};
    for (const auto& Case : Cases) {
        Desktop.ExpectBox(L"保存しますか？", get<0>(Case));
        Run([&] {
            ChooseOn(2, {L"非表示"});
            GetEditor().CbBoxFormat.Pick(8);
            EXPECT_EQ(GetEditor().CbBoxFormat.GetItemIndex(), get<0>(Case) == vkEscape ? 3 : 8);
            EXPECT_EQ(GetEditor().EditDrawMatrix.GetText(), get<1>(Case));
        });
        EXPECT_THAT(GetStored(L"患者名"), testing::EndsWith(get<2>(Case)));
        // The edit must not end up in the section of the format that was switched to.
        EXPECT_THAT(GetStored(L"患者名", "Def_Used55"), testing::EndsWith(",1"));
    }
}

TEST_F(SimpleIdEditor, UnreadableFileIsNeitherSwitchedToNorOverwritten) {
    const std::string Sound = GetFile(SimpleIdPath);
    Desktop.ExpectBox(L"を開けません");
    Run([&] {
        MakeUnreadable(SimpleIdPath);
        GetEditor().CbBoxFormat.Pick(0);
        EXPECT_EQ(GetEditor().CbBoxFormat.GetItemIndex(), 3);
        ChooseOn(1, {L"非表示"});
        GetEditor().BtnWrite.Click();
    });
    // The size is that of the unreadable file, so neither the refused switch nor the write button
    // has replaced it.
    EXPECT_EQ(GetFile(SimpleIdPath).size(), 17'000'000U);

    // Nor when it is back in reach: the preview never had its rows.
    Desktop.ExpectBox(L"を開けません");
    Run([&] {
        // The file is repaired while the dialog is open, so the editor began without its rows.
        // Writing now would replace good rows with empty ones.
        PutFile(SimpleIdPath, Sound);
        ChooseOn(1, {L"左寄せ"});
        GetEditor().BtnWrite.Click();
    });
    EXPECT_EQ(GetFile(SimpleIdPath), Sound);
}

} // namespace
} // namespace quadrell::test
