#include "support/Scratch.h"
#include "text/Fields.h"
#include "text/Numbers.h"

#include <gmock/gmock.h>

namespace quadrell::test {
namespace {

using testing::ElementsAre;

TEST(Cp932, ConvertsTheCharactersThatShiftJisLacksOrMapsOtherwise) {
    const std::string Bytes = "\x95\x5C\x81\x60\x87\x6F\xA5\\~";
    EXPECT_EQ(FromCp932(Bytes), L"表～㎜･\\~");
    EXPECT_EQ(ToCp932(L"表～㎜･\\~"), Bytes);
    EXPECT_EQ(ToCp932(L"한"), "?");
}

TEST(Cp932, NeverTakesASecondByteForAscii) {
    EXPECT_EQ(ToUpper(Sjis(L"aヂz")), Sjis(L"AヂZ"));
    EXPECT_EQ(Trim(Sjis(L"\t 表示\x01 ")), Sjis(L"表示"));
    EXPECT_EQ(CutToBytes(Sjis(L"a表示"), 4), Sjis(L"a表"));
    EXPECT_EQ(DropLastChar(Sjis(L"a表")), "a");
    EXPECT_FALSE(ContainsText(Sjis(L"イT_"), "CT_"));
    EXPECT_TRUE(ContainsText(Sjis(L"イCT_"), "CT_"));
}

TEST(Numbers, ReadsOnlyWholeNumbersInRange) {
    const std::pair<const char*, std::optional<int>> Cases[] = {
        {"  +012", 12},     {"-2147483648", INT32_MIN},
        {"$1F", 31},        {"-0x10", -16},
        {"2147483648", {}}, {"$FFFFFFFF", {}},
        {"12 ", {}},        {"", {}},
        {" ", {}},          {"+-1", {}},
        {"1.0", {}},        {"$", {}},
    };
    for (const auto& [Text, Number] : Cases)
        EXPECT_EQ(ReadInt32(Text), Number) << Text;
    EXPECT_EQ(ReadInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ReadInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(ReadDecimal("$1F"), std::nullopt);
}

TEST(Fields, DropsEmptyFieldsAndKeepsBlanksAndQuotedRuns) {
    const std::pair<const char*, TFields> Cases[] = {
        {"", {}},
        {",a,,b,", {"a", "b"}},
        {"a, ,(F,)", {"a", " ", "(F", ")"}},
        {"'a,b',\"c,'d\"e,f", {"'a,b'", "\"c,'d\"e", "f"}},
        {"a\r\nb,'c,\nd", {"a", "b", "'c,\nd"}},
    };
    for (const auto& [Text, Fields] : Cases)
        EXPECT_EQ(SplitFields(Text), Fields) << Text;
    EXPECT_THAT(SplitFields("k=a,b", ",="), ElementsAre("k", "a", "b"));
    EXPECT_EQ(Unquote("'it''s '"), "it's ");
    EXPECT_EQ(Unquote("a'b'"), "a'b'");
}

TEST(IniFile, ReadsLeniently) {
    const TIniFile Ini(Sjis(L"lost=1\n; note\n [ ct_pages ] \r key = a=b \r\nbare\nKEY=second\n"
                            L"[回転軸]\nア=1\nヂ=2\n[回転\nlast=3"));
    EXPECT_THAT(Ini.GetSectionNames(), ElementsAre("ct_pages", Sjis(L"回転軸")));
    EXPECT_EQ(Ini.Read("CT_Pages", "Key"), "a=b");
    EXPECT_EQ(Ini.Read("CT_Pages", "bare", "default"), "");
    EXPECT_EQ(Ini.Read("CT_Pages", "missing", "default"), "default");
    EXPECT_EQ(Ini.Read(Sjis(L"回転軸"), Sjis(L"ヂ")), "2");
    EXPECT_EQ(Ini.Read(Sjis(L"回転軸"), "last"), "3");
}

TEST(IniFile, WritesInPlaceOrAtTheEndAndDropsComments) {
    TIniFile Ini("; note\n[A]\nx=1\n[B]\ny=2\nz=3\n");
    Ini.Write("b", "Y", "20");
    Ini.Write("B", "new", "4");
    Ini.EraseSection("a");
    Ini.Write("A", "w", "5");
    EXPECT_EQ(Ini.ToText(), "[B]\r\ny=20\r\nz=3\r\nnew=4\r\n\r\n[A]\r\nw=5\r\n\r\n");
}

} // namespace
} // namespace quadrell::test
