/*
 * Checks how the built-in definition is cut down to an in-use file and how an older in-use file is
 * brought up to date. The first tests stay in memory: they parse text into a TIniFile, reduce it
 * and compare the result. The fixture tests work on real files: most make the default definition
 * first, then create or upgrade the file at UsesPath and read single keys back.
 */
#include "overlay/DefinitionFiles.h"

#include "overlay/DefinitionFormat.h"
#include "overlay/UsesForm.h"
#include "resources/DefaultDefinition.h"
#include "support/Scratch.h"
#include "text/Fields.h"
#include "text/Numbers.h"

#include <gmock/gmock.h>

namespace quadrell::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

int GetNumber(std::string_view Line, std::size_t Field) {
    return ReadDecimal(SplitFields(Line).at(Field)).value();
}

/// Of each page, checked against the lines that its section has.
std::vector<int> GetItemCounts(const TIniFile& Ini, std::string_view PagesSection) {
    std::vector<int> Counts;
    for (const TIniEntry& Page : Ini.GetEntries(PagesSection)) {
        Counts.push_back(GetNumber(Page.Value, pfItemCount));
        EXPECT_EQ(std::ssize(Ini.GetEntries(SplitFields(Page.Value)[pfItemSection])), Counts.back());
    }
    return Counts;
}

// The CT pages hold 96 items and the Scano pages 66, together 162. After the reduction 69 and 47
// are left, 116 in all, so 46 are gone, and each type has one page less.
TEST(DefaultDefinition, Has162ItemsOfWhichTheReductionRemoves46) {
    TIniFile Ini(GetDefaultDefinition());
    EXPECT_THAT(GetItemCounts(Ini, "CT_Pages"), ElementsAre(10, 16, 16, 20, 21, 7, 6));
    EXPECT_THAT(GetItemCounts(Ini, "Scano_Pages"), ElementsAre(10, 10, 5, 16, 19, 6));

    ReduceToUsesIni(Ini);
    EXPECT_THAT(GetItemCounts(Ini, "CT_Pages"), ElementsAre(8, 15, 9, 15, 15, 7));
    EXPECT_THAT(GetItemCounts(Ini, "Scano_Pages"), ElementsAre(8, 8, 5, 13, 13));
    EXPECT_EQ(Ini.Read("CT_Pages", Sjis(L"組合せ解析")), "CT_CombiInfo,7,0");
    EXPECT_FALSE(Ini.HasSection("CT_Names"));
}

TEST(DefaultDefinition, ItemsAndGroupLinesAgree) {
    const TIniFile Ini(GetDefaultDefinition());
    for (const int Type : {0, 1}) {
        std::map<int, int> Listed;
        // A group line is named by its number and lists item numbers from its third field on, so
        // 4=Name,0,148,149 maps 148 and 149 to group 4. An item missing on either side makes the
        // two maps differ.
        for (const TIniEntry& Group : Ini.GetEntries(GroupsSections[Type]))
            for (std::size_t Field = 2; Field < SplitFields(Group.Value).size(); ++Field)
                Listed[GetNumber(Group.Value, Field)] = GetNumber(Group.Name, 0);
        std::map<int, int> Carried;
        for (const TIniEntry& Page : Ini.GetEntries(PagesSections[Type]))
            for (const TIniEntry& Item : Ini.GetEntries(SplitFields(Page.Value)[pfItemSection]))
                if (const int Group = GetNumber(Item.Value, ifGroupNo); Group != 0)
                    Carried[GetNumber(Item.Value, ifItemNo)] = Group;
        EXPECT_EQ(Carried, Listed);
    }
}

std::string MakeLine(const std::string& PosCode, const std::string& Visible) {
    return "1,0,0,1,1," + PosCode + ",#0,#0,0,0,0,0,0,0,0,#0,9,0," + Visible;
}

// In CT_A, hidden goes for its -1 with flag 0, long for its 20 fields instead of 19, and bare for
// having no value. The page count drops from 9 to 2, while the 5 stays and the surplus field goes.
// Pages with two fields, with an unknown section or with no item left are removed. CT_CombiInfo
// keeps its count of 9 although it has one line, and its flag becomes 0.
TEST(Reduction, DropsWhatCannotBeUsed) {
    TIniFile Ini("[SampleImage]\nCtAnaImg=a.jpg\n[Orphan]\nx=1\n"
                 "[CT_Pages]\nkept=CT_A,9,5,surplus\nshort=CT_B,1\nmissing=CT_X,1,1\nempty=CT_C,1,1\n"
                 "combined=CT_CombiInfo,9,1\n[CT_CombiInfo]\nuntested=1\n"
                 "[CT_A]\nshown=" +
                 MakeLine("-1", "1") + "\nhidden=" + MakeLine("-1", "0") + "\nplaced=" + MakeLine("0000", "0") +
                 "\nlong=" + MakeLine("1", "1,1") +
                 "\nbare\n"
                 "[CT_B]\nshown=" +
                 MakeLine("-1", "1") + "\n[CT_C]\nhidden=" + MakeLine("-1", "0"));
    ReduceToUsesIni(Ini);
    EXPECT_EQ(Ini.ToText(), "[SampleImage]\r\nCtAnaImg=a.jpg\r\n\r\n"
                            "[CT_Pages]\r\nkept=CT_A,2,5\r\ncombined=CT_CombiInfo,9,0\r\n\r\n"
                            "[CT_CombiInfo]\r\nuntested=1\r\n\r\n"
                            "[CT_A]\r\nshown=" +
                                MakeLine("-1", "1") + "\r\nplaced=" + MakeLine("0000", "0") + "\r\n\r\n");
}

struct DefinitionFiles : testing::Test {
    // The lower-case v1.93 makes the file count as outdated, since one with V1.93 is left as it
    // is.
    static bool Upgrade(const std::wstring& OldSections) {
        PutFile(UsesPath, Sjis(L"[UserInformation]\nFile=FrIdDefault.ini\nVersion=v1.93\n" + OldSections));
        return UpgradeUsesIniFile(UsesPath);
    }

    // The flag is the single digit that ends the line. The key must exist, because back() on an
    // empty string is undefined.
    static char GetFlag(std::string_view Section, std::wstring_view Key) {
        return ReadKey(UsesPath, Section, Key).back();
    }

    TScratch Scratch;
};

TEST_F(DefinitionFiles, DefaultReplacesAnyFileButNeedsADirectoryPart) {
    PutFile(DefaultPath, "old");
    EXPECT_TRUE(MakeDetailIdDefault(DefaultPath));
    EXPECT_THAT(GetFile(DefaultPath),
                StartsWith(Sjis(L"[UserInformation]\r\nFile=FrIdDefault.ini\r\nName=初期設定\r\n")));
    EXPECT_FALSE(MakeDetailIdDefault(L"bare.ini"));
    EXPECT_FALSE(Exists(L"bare.ini"));
}

TEST_F(DefinitionFiles, InUseFileIsMadeOnlyWhenMissing) {
    EXPECT_FALSE(MakeUsesIniFile(UsesPath));
    ASSERT_TRUE(MakeDetailIdDefault(DefaultPath));
    EXPECT_TRUE(MakeUsesIniFile(UsesPath));
    EXPECT_EQ(ReadKey(UsesPath, "CT_Pages", L"患者情報"), "CT_PatInfo,8,1");
    PutFile(UsesPath, "however old");
    EXPECT_TRUE(MakeUsesIniFile(UsesPath));
    EXPECT_EQ(GetFile(UsesPath), "however old");
}

// Just the last field of an old line is taken over, and only if it is a flag: Old,1,0 becomes
// CT_ImgInfo,15,0, while ＭＳ at the end leaves the definition's 1 in place. Keys that the
// definition lacks disappear.
TEST_F(DefinitionFiles, UpgradeKeepsTheUsersFlagsAndTheDefinitionsFields) {
    ASSERT_TRUE(MakeDetailIdDefault(DefaultPath));
    WriteKey(DefaultPath, "SampleImage", L"CtAnaQev", L"New.cti");
    ASSERT_TRUE(Upgrade(L"[CT_Pages]\n画像情報=Old,1,0\n[CT_PatInfo]\n患者番号=old,0\n患者名=013,124,ＭＳ\n廃止=1\n"
                        L"[CT_ImgInfo]\nアダプティブフィルター2=0\n[CT_ScanInfo]\nfov=0\n[CT_CtImgInfo]\n"
                        L"[SampleImage]\nCtAnaQev=Old.ct2\n"));
    EXPECT_THAT(GetFile(UsesPath), testing::HasSubstr(Sjis(L"Cmnt=デフォルト\r\nVersion=V1.93\r\n\r\n")));
    EXPECT_EQ(ReadKey(UsesPath, "CT_Pages", L"画像情報"), "CT_ImgInfo,15,0");
    EXPECT_EQ(ReadKey(UsesPath, "CT_PatInfo", L"患者番号"),
              Sjis(L"001,4,16,1,1,1900,#0,#0,0,1,13,112,0,1,1,ＭＳ ゴシック,10,0,0"));
    EXPECT_THAT(ReadKey(UsesPath, "CT_PatInfo", L"患者名"), EndsWith(",12,0,1")); // the old line was cut off
    EXPECT_EQ(ReadKey(UsesPath, "CT_PatInfo", L"廃止"), "");
    EXPECT_EQ(GetFlag("CT_ImgInfo", L"Sovanti IP"), '0');
    EXPECT_EQ(GetFlag("CT_CtImgInfo", L"Bow Tie"), '0');
    EXPECT_EQ(ReadKey(UsesPath, "SampleImage", L"CtAnaQev"), "New.cti");
}

// Flags holds the expected digits of the two keys in the order they are read below. AutoMA有無=1
// stands in all three cases, so the 00 of the first shows that はみ出し補正 decides over it.
TEST_F(DefinitionFiles, NewGroupMembersFollowTheirGroupRatherThanTheirOldName) {
    ASSERT_TRUE(MakeDetailIdDefault(DefaultPath));
    const std::pair<std::wstring, std::string> Cases[] = {
        {L"はみ出し補正=0", "00"}, {L"はみ出し補正=1", "11"}, {L"", "10"}};
    for (const auto& [Source, Flags] : Cases) {
        ASSERT_TRUE(Upgrade(L"[CT_Others]\nAutoMA有無=1\n" + Source));
        EXPECT_EQ((std::string{GetFlag("CT_Others", L"Adaptive-mA ON/OFF"), GetFlag("CT_Others", L"焦点サイズ")}),
                  Flags);
    }
}

// The first case succeeds without a File line, so a current version needs no definition.
// Outside.ini is complete, which leaves its place as the reason for refusing it. Cut.ini stops
// partway, just before its first CT_ImgInfo entry.
TEST_F(DefinitionFiles, UpgradeLeavesACurrentFileAndOneWithoutADefinition) {
    EXPECT_FALSE(UpgradeUsesIniFile(UsesPath));
    ASSERT_TRUE(MakeDetailIdDefault(L"../Datas/Outside.ini"));
    PutFile(DataPath + L"Empty.ini", "");
    PutFile(DataPath + L"Cut.ini", GetDefaultDefinition().substr(0, GetDefaultDefinition().find("CT_ImgInfo,")));
    const std::pair<std::string, bool> Cases[] = {{"Version=V1.93", true},     {"File=", false},
                                                  {"File=Missing.ini", false}, {"File=..\\Outside.ini", false},
                                                  {"File=Empty.ini", false},   {"File=Cut.ini", false}};
    for (const auto& [Line, Result] : Cases) {
        PutFile(UsesPath, "[UserInformation]\n" + Line);
        EXPECT_EQ(UpgradeUsesIniFile(UsesPath), Result) << Line;
        EXPECT_EQ(GetFile(UsesPath), "[UserInformation]\n" + Line);
    }
}

} // namespace
} // namespace quadrell::test
