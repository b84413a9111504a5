/*
 * Checks what the editor makes of its files when it opens: label texts, fonts, places, sample
 * pictures and repaired lines. Most tests change a key in the in-use file or the default
 * definition, open the editor and look at the labels, and some then read what was saved. A
 * malformed line shows as a dialog that is not enabled.
 */
#include "support/EditorTest.h"
#include "text/Fields.h"

namespace quadrell::test {
namespace {

using namespace ui;

constexpr std::wstring_view BeamPitch = L"ﾎﾞﾘｭｰﾑｽｷｬﾝﾍﾘｶﾙﾋﾞｰﾑﾋﾟｯﾁ";
constexpr std::wstring_view Pitch = L"ﾎﾞﾘｭｰﾑｽｷｬﾝﾍﾘｶﾙﾋﾟｯﾁ";

struct EditorLoading : TEditorTest {
    std::wstring GetCaption(int ItemNo) const { return GetItem(ItemNo).Label->GetText(); }
    TColor GetCenterPixel() const { return GetShown().Image->GetPicture().GetPixel({256, 256}); }

    // The flag starts as false, so the answer is also no if the callback is never run. Cancelling
    // keeps the test from saving anything.
    bool IsSetUp() {
        bool Enabled = false;
        Run([&] { Enabled = GetEditor().IsEnabled(); }, mrCancel);
        return Enabled;
    }
};

TEST_F(EditorLoading, LabelsShowTheSampleValuesClearOfOneAnotherAndOfTheScales) {
    Rec.Overlay.OverlayLevelWidth = Rec.Overlay.OverlayGrayScale = Rec.Overlay.Overlay50mmScale = 1;
    Edit([&] {
        EXPECT_EQ(GetCaption(28), L"P -125.500");
        EXPECT_EQ(GetCaption(510) + GetCaption(605) + GetCaption(606), L"AF:EW80 35");
        for (const TImageType Type : {itCtAna, itScano}) {
            ShowType(Type);
            // A visible label is compared with every other graphic on the panel. The label itself
            // and the picture, which lies under all of them, are left out because they would
            // overlap at once.
            for (const TIdConfig* Item : ListItems())
                for (const TGraphicControl* Other : GetShown().Panel->GetGraphics())
                    EXPECT_FALSE(Item->Label->IsVisible() && Other != Item->Label.get() &&
                                 Other != GetShown().Image.get() &&
                                 Other->GetBounds().Intersects(Item->Label->GetBounds()))
                        << Item->Label->Name << " and " << Other->Name;
        }
    });
}

// The definitions are made on opening, not on saving, so they exist even though the dialog is
// cancelled. Without sample data the labels fall back to the item names.
TEST_F(EditorLoading, EmptyInstallationGetsItsDefinitionsAndShowsNamesOnPlaceholders) {
    Delete(DataPath);
    Edit(
        [&] {
            EXPECT_EQ(GetCaption(35), L"管電圧kV");
            EXPECT_EQ(GetCenterPixel(), clGray);
        },
        mrCancel);
    EXPECT_TRUE(Exists(DefaultPath));
    EXPECT_EQ(ReadKey(UsesPath, "CT_Pages", L"患者情報"), "CT_PatInfo,8,1");
}

TEST_F(EditorLoading, MalformedLineOrPictureFailsTheSetUp) {
    const std::tuple<const char*, const wchar_t*, const wchar_t*> Cases[] = {
        {"Def_Font", L"Size", L"nine"},
        {"Scano_Groups", L"1", L"Name,0,1,x"},
        {"CT_Pages", L"患者情報", L"CT_PatInfo,8"},
        {"CT_PatInfo", L"18 fields", L"900,4,16,1,1,1,#0,#0,0,1,13,112,0,1,0,#0,10,0"},
        {"CT_PatInfo", L"No float", L"900,4,16,1,17,1,#0,#0,0,1,13,112,0,1,0,#0,10,0,1"},
        {"SampleImage", L"ScanoImg", L"SampleCtId.cti"},
    };
    const std::string Sound = GetFile(UsesPath);
    for (const auto& [Section, Key, Value] : Cases) {
        PutFile(UsesPath, Sound);
        WriteKey(UsesPath, Section, Key, Value);
        EXPECT_FALSE(IsSetUp()) << Section;
    }
    PutFile(UsesPath, Sound);
    // Of the pages, this one may name a section that does not exist.
    WriteKey(UsesPath, "CT_Pages", L"組合せ解析", L"Missing,0,0");
    EXPECT_TRUE(IsSetUp()) << "the level and width items may be missing";
}

// Item a has unreadable size and style fields, so it takes the defaults, with Style 3 giving bold
// and italic. Its frame ends at 450 + 52 = 502, two beyond the right edge 400 + 100, and starts
// two above 200. For item b, 11 points at 96 dots per inch are 14.67 pixels, cut to 14. The place
// fields run top, left, height, width.
TEST_F(EditorLoading, ItemLineGivesFontAndPlace) {
    WriteKey(UsesPath, "Def_Font", L"Style", L"3");
    WriteKey(UsesPath, "CT_PatInfo", L"a", L"900,4,6,1,1,1,<,>,200,400,5,100,2,1,0,#0,x,y,1");
    WriteKey(UsesPath, "CT_PatInfo", L"b", L"901,4,6,1,1,1,#0,#0,300,400,5,100,3,0,0,Arial,11,7,1");
    Edit([&] {
        EXPECT_EQ(GetCaption(900), L"<SAMPLE>");
        EXPECT_EQ(GetItem(900).Label->GetFont(), (TFont{FixedFontName, -12, clWhite, fsBold | fsItalic}));
        EXPECT_EQ(GetItem(900).Shape->GetBounds(), (TRect{450, 198, 52, 16}));
        EXPECT_EQ(GetItem(901).Label->GetFont(), (TFont{L"Arial", -14, clWhite, fsStrikeOut, DefaultCharset}));
        EXPECT_EQ(GetItem(901).Label->GetBounds(), (TRect{400, 300, 100, 5}));
        EXPECT_EQ(GetItem(901).Label->GetAlignment(), taLeft);
    });
}

TEST_F(EditorLoading, SampleImageSectionReplacesFilesInsideTheDataDirectoryOnly) {
    const std::string White = samples::EncodeJpeg({8, std::vector<std::uint8_t>(64, 255)});
    PutFile(DataPath + L"White.jpg", White);
    // Four characters replace four, so whatever follows keeps its offset.
    PutFile(DataPath + L"Other.cti", samples::MakeCtBlock().replace(284, 4, "0050"));
    PutFile(L"../Datas/White.jpg", White);
    PutFile(L"../Datas/Other.cts", samples::MakeScanoBlock());
    PutFile(UsesPath, GetFile(UsesPath) + "[SampleImage]\nCtAnaImg=White.jpg\nCtAnaQev=Other.cti\n"
                                          "ScanoImg=..\\White.jpg\nScanoQev=..\\Other.cts");
    ExpectChooser(L"FrIdDefault.ini");
    Edit([&] {
        GetEditor().BbtnRead.Click(); // a definition without the section keeps what is in force
        EXPECT_EQ(GetCenterPixel(), clWhite);
        EXPECT_EQ(GetCaption(36), L"50mA");
        ShowType(itScano);
        EXPECT_NE(GetCenterPixel(), clWhite);
        EXPECT_EQ(GetCaption(36), L"管電流mA");
    });
}

TEST_F(EditorLoading, BeamPitchIsShownAsThePitchAndSavedAsItself) {
    const std::wstring Stored = L"223,3016,4,1,10,1,BP ,#0,56,49,12,40,0,0,0,#0,9,0,";
    WriteKey(UsesPath, "CT_Others", BeamPitch, Stored + L"1");
    Edit([&] { EXPECT_EQ(GetCaption(223), L"BP 0.94"); }, mrCancel);

    Rec.AttChangeOption = 1;
    // With the option set, item 223 borrows the prefix and the name of this line for display. The
    // save must still write its own line under its own name and add no line for Pitch.
    WriteKey(DefaultPath, "CT_Others", Pitch, L"171,3016,4,1,10,-1,P=,#0,0,0,0,0,0,0,0,#0,9,0,0");
    Edit([&] {
        EXPECT_EQ(GetCaption(223), L"P=0.94");
        EXPECT_EQ(GetItem(223).ListItem->GetCaption(), Pitch);
        GetItem(223).ListItem->SetChecked(false);
    });
    EXPECT_EQ(ReadKey(UsesPath, "CT_Others", BeamPitch), Sjis(Stored + L"0"));
    EXPECT_EQ(ReadKey(UsesPath, "CT_Others", Pitch), "");

    WriteKey(UsesPath, "UserInformation", L"File", L"Missing.ini");
    Edit([&] { EXPECT_EQ(GetCaption(223), L"SP15.0"); });
}

// In CT_Others width 35 is too narrow and 36 is enough, whatever the font. Volume Scan Index is
// repaired for its width of 47, or for Lucida Console even at 200. The same name in CT_PatInfo is
// left alone. A repair copies the eight fields from the prefix < to the 1 after the 2 and keeps
// the item's numbers, font and flag.
TEST_F(EditorLoading, NarrowOrOutdatedItemTakesTheReferencesLayout) {
    struct TCase {
        std::string Section;
        std::wstring Name, Width, Font;
        bool Repaired;
    };
    const TCase Cases[] = {
        {"CT_Others", L"スキャン時間", L"35", L"Arial", true},
        {"CT_Others", L"スキャン時間", L"36", L"Lucida Console", false},
        {"CT_CtImgInfo", L"Volume Scan Index", L"47", L"Arial", true},
        {"CT_CtImgInfo", L"Volume Scan Index", L"200", L"Lucida Console", true},
        {"CT_PatInfo", L"スキャン時間", L"1", L"Arial", false},
    };
    for (const auto& [Section, Name, Width, Font, Repaired] : Cases) {
        const std::wstring Line = L"38,292,6,1,17,1,#0,#0,1,2,3," + Width + L",0,0,0," + Font + L",9,0,1";
        WriteKey(UsesPath, Section, Name, Line);
        WriteKey(DefaultPath, Section, Name, L"0,0,0,0,0,0,<,>,5,6,7,80,2,1,9,Other,20,1,0");
        Edit([] {});
        EXPECT_EQ(ReadKey(UsesPath, Section, Name),
                  Sjis(Repaired ? L"38,292,6,1,17,1,<,>,5,6,7,80,2,1,0," + Font + L",9,0,1" : Line));
    }
}

// Quotes preserve the trailing blanks. The long text is cut after 15 bytes, one for x and fourteen
// for seven two-byte characters, as く would reach 17. Empty is skipped, but One, with a single
// text, ends the table, so Late is not read. A table holds at most 20 entries.
TEST(ScanTypeTable, KeepsBlanksCutsAtCharactersAndEndsAtASingleText) {
    const auto Table = ReadScanTypeTable(TIniFile(
        Sjis(L"[Def_ScanType]\n'N  '='NORMAL ,  '\nEmpty=\n'ABC表'='xあいうえおかきく,y'\nOne=text\nLate=a,b")));
    ASSERT_EQ(Table.value().size(), 2U);
    EXPECT_EQ(JoinFields({Table->front().Code, Table->front().ScanText, Table->front().OptionText}), "N  ,NORMAL ,  ");
    EXPECT_EQ(JoinFields({Table->back().Code, Table->back().ScanText}), Sjis(L"ABC,xあいうえおかき"));

    std::string Many = "[Def_ScanType]\n";
    for (int Line = 0; Line < 25; ++Line)
        Many += std::to_string(Line) + "=a,b\n";
    EXPECT_EQ(ReadScanTypeTable(TIniFile(Many)).value().size(), 20U);
}

} // namespace
} // namespace quadrell::test
