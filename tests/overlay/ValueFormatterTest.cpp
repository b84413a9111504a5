/*
 * Pins down how FormatIdValue turns one item of a 4096-byte image block into display text. Every
 * test but the first goes through Check, which lays the item's bytes and any related fields into a
 * zeroed block, formats the item and compares the text, with a conversion error counted as a
 * result of its own. The first test fills the block itself to probe its bounds. No state passes
 * from one case to the next, so the rows of a table can be added or reordered freely.
 */
#include "overlay/ValueFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quadrell::test {
namespace {

using namespace field;
using namespace std::string_literals;

// Related fields are written after the value at their own offsets, so a field that overlapped the
// range starting here would overwrite it.
constexpr std::int32_t ValueOffset = 1000;
// Stands for a thrown TConversionError, so that a failed conversion can't be mistaken for an empty
// text, which is a normal result for many inputs.
const std::string Failure = "conversion failure";

struct TCase {
    std::int32_t Format;
    std::string Value;
    std::string Expected;
    // Stored as given, without padding or terminator. Blanks therefore matter: "A" is followed by
    // a zero byte, "A " by a blank.
    std::vector<std::pair<TBlockField, std::string>> Fields{};
    // Some format codes follow a different rule for certain items; 0 selects the general one.
    std::int32_t ItemNo = 0;
};

// Takes the bytes in the host's order. The explicit length keeps zero bytes inside a number, at
// which a plain C string would end.
template <class TValue>
std::string Raw(TValue Value) {
    return {reinterpret_cast<const char*>(&Value), sizeof Value};
}

// An int passed straight to Raw would fill four bytes instead of two. Values must lie within
// -32768 to 32767 to survive the narrowing.
std::string Word(int Value) {
    return Raw(static_cast<std::int16_t>(Value));
}

void Check(std::int32_t DataType, const std::vector<TCase>& Cases, const TFormatSettings& Settings = {}) {
    for (const TCase& Case : Cases) {
        // The zeros end short texts and make fields that a case doesn't set read as empty or 0.
        TImageIdBlock Block{};
        Case.Value.copy(&Block[ValueOffset], Case.Value.size());
        for (const auto& [Field, Bytes] : Case.Fields)
            Bytes.copy(&Block[Field.Offset], Bytes.size());
        // The length is the same for texts and numbers: a text ends earlier at its first zero
        // byte, and a number takes the size of its type.
        const TIdData Item{.ItemNo = Case.ItemNo,
                           .Offset = ValueOffset,
                           .Length = 32,
                           .DataType = DataType,
                           .ValueFormat = Case.Format};
        // Stays in place only if the call throws TConversionError. Another exception isn't caught
        // here and fails the test.
        std::string Text = Failure;
        try {
            Text = FormatIdValue(Item, &Block, Settings);
        } catch (const TConversionError&) {
        }
        // The pointer difference is the row's index. Callers that pass one row at a time from a
        // loop always report case 0, so there the expected text identifies the row.
        EXPECT_EQ(Text, Case.Expected) << "case " << &Case - Cases.data() << ", format " << Case.Format;
    }
}

TEST(ValueFormatter, ReadsOnlyValuesThatLieInTheBlock) {
    TImageIdBlock Block;
    // With no zero byte anywhere, only the limits on offset and length can end a text.
    Block.fill('1');
    const auto Format = [&](std::int32_t Offset, std::int32_t Length, std::int32_t Type, std::int32_t Code = vfText) {
        return FormatIdValue({.Offset = Offset, .Length = Length, .DataType = Type, .ValueFormat = Code}, &Block, {});
    };
    EXPECT_EQ(Format(4094, 2, dtText), "11");
    // INT32_MAX acts as 256 characters, and 3840 + 256 = 4096 just fits. The length isn't simply
    // cut at the block's end, since 3 characters at 4094 give nothing below. Adding the raw length
    // to the offset would overflow 32 bits.
    EXPECT_EQ(Format(3840, INT32_MAX, dtText), std::string(256, '1'));
    // The code's tail has no length of its own and runs to the block's end, 4096 - 73 = 4023
    // characters after the four-character head and the dash.
    EXPECT_EQ(Format(0, 1, dtText, vfCompositeCode), "1111-" + std::string(4096 - 73, '1'));
    // Each row breaks one rule and must give an empty text, not an exception: the range ends past
    // 4096, the offset is negative, a text has no positive length, or the type is unknown. The
    // integer has length 0 but still needs its four bytes, and 4094 + 4 is too far.
    for (const auto& [Offset, Length, Type] : std::vector<std::array<std::int32_t, 3>>{{4094, 3, dtText},
                                                                                       {4094, 0, dtInteger},
                                                                                       {-1, 1, dtByte},
                                                                                       {INT32_MAX, 8, dtDouble},
                                                                                       {0, 0, dtText},
                                                                                       {0, INT32_MIN, dtText},
                                                                                       {0, 1, 0},
                                                                                       {0, 1, 9}})
        EXPECT_EQ(Format(Offset, Length, Type), "") << Offset << " " << Length << " " << Type;
    // Codes without a text rule give nothing. That includes 0, which for the numeric types means
    // the plain value.
    for (const std::int32_t Code : {-1, 0, 21, 24, 27, 31, 38, 42, 44, 45, 46, 47})
        EXPECT_EQ(Format(0, 2, dtText, Code), "") << Code;
    EXPECT_EQ(FormatIdValue({.Length = 1, .DataType = dtByte}, nullptr, {}), "");
}

TEST(ValueFormatter, Integers) {
    Check(dtBoolean, {{0, "\0"s, "False"}, {0, "\x02", "True"}});
    // The byte is unsigned, so 0xC8 is 200, and it isn't scaled as a small integer is under the
    // same code.
    Check(dtByte, {{vfMagnification, "\xC8", "200"}});
    Check(dtInteger, {{0, Raw(INT32_MIN), "-2147483648"}});
    Check(dtLongInt, {{0, Raw(70000), "70000"}});
    // Magnification is in thousandths: add 5, divide by 10 towards zero, and show hundredths. 1005
    // gives 101, shown as 1.01; -1234 gives -122, shown as -1.22. A result of exactly 100 stays
    // blank, which covers 995 to 1004. The two bow tie codes differ in what they show for 0 and 2.
    // A blank EcMode suppresses the filter even though its number is set.
    Check(dtSmallInt, {
                          {0, Word(-5), "-5"},
                          {vfLabelOnly, Word(-5), "-5"},
                          {vfCardiac, Word(-32768), "-32768"},
                          {vfMagnification, Word(1000), ""},
                          {vfMagnification, Word(995), ""},
                          {vfMagnification, Word(1004), ""},
                          {vfMagnification, Word(1005), "1.01"},
                          {vfMagnification, Word(1234), "1.23"},
                          {vfMagnification, Word(1235), "1.24"},
                          {vfMagnification, Word(150), "0.15"},
                          {vfMagnification, Word(-1234), "-1.22"},
                          {vfBowTie, Word(0), ""},
                          {vfBowTie, Word(1), "S"},
                          {vfBowTie, Word(2), ""},
                          {vfBowTieService, Word(0), "0"},
                          {vfBowTieService, Word(1), "S"},
                          {vfBowTieService, Word(2), "N"},
                          {vfBowTieService, Word(3), ""},
                          {vfBowTieService, Word(-1), ""},
                          {vfFilterLevel, "", "", {{EcMode, "  "}, {EcFilterNo, Word(12)}}},
                      });
    // Small levels carry a sign, whole thousands become Lv., and 0 reads OFF. 6, 5500 and 10000
    // match none of these, so the filter name stands alone.
    const std::pair<int, const char*> Levels[] = {{0, "12H OFF"},     {3, "12H +3"}, {-3, "12H -3"}, {6, "12H"},
                                                  {5000, "12H Lv.5"}, {5500, "12H"}, {10000, "12H"}};
    for (const auto& [Level, Text] : Levels)
        Check(dtSmallInt,
              {{vfFilterLevel,
                "",
                Text,
                {{EcMode, "A "}, {EcFilterNo, Word(12)}, {EcFilterSuffix, "H "}, {EcFilterLevel, Word(Level)}}}});
}

TEST(ValueFormatter, Floats) {
    using TLimits = std::numeric_limits<double>;
    // Singles are widened to double and printed with 15 significant digits, which exposes the
    // inexact 0.1. The last row is blank because ItemSdValue needs a non-blank EcMode.
    Check(dtSingle, {{0, Raw(1.5F), "1.5"}, {0, Raw(0.1F), "0.100000001490116"}, {0, Raw(1.5F), "", {}, ItemSdValue}});
    // The exponent form starts below 0.0001 and at 1E15, judged after rounding to 15 digits:
    // 999999999999999.5 rounds up to 1E15. Ties go away from zero, so 100000000000000.5 ends in 1,
    // where rounding half to even would end in 0. Negative zero loses its sign.
    const std::pair<double, const char*> Doubles[] = {{0.0001, "0.0001"},
                                                      {0.00001, "1E-5"},
                                                      {1E20, "1E20"},
                                                      {1.5E20, "1.5E20"},
                                                      {-0.5, "-0.5"},
                                                      {-0.0, "0"},
                                                      {123456789012345678.0, "1.23456789012346E17"},
                                                      {1E14, "100000000000000"},
                                                      {999999999999999.5, "1E15"},
                                                      {100000000000000.5, "100000000000001"},
                                                      {TLimits::max(), "1.79769313486232E308"},
                                                      {TLimits::denorm_min(), "4.94065645841247E-324"},
                                                      {TLimits::quiet_NaN(), "NAN"},
                                                      {TLimits::infinity(), "INF"},
                                                      {-TLimits::infinity(), "-INF"}};
    for (const auto& [Value, Text] : Doubles)
        Check(dtDouble, {{0, Raw(Value), Text}});

    // Ties go away from zero, and 0.049997 gives 0.1 although 0 is nearer, so plain rounding to
    // the nearest tenth would not match. The tenths are kept in 32 bits: 1073741824 * 10 wraps to
    // -2147483648, shown as -214748364.8.
    const std::pair<float, std::string> Deviations[] = {{12.34F, "12.3"},
                                                        {0.04F, "0"},
                                                        {0.05F, "0.1"},
                                                        {2.25F, "2.3"},
                                                        {-2.25F, "-2.3"},
                                                        {0.049997F, "0.1"},
                                                        {1073741824.0F, "-214748364.8"},
                                                        {1E14F, Failure},
                                                        {NAN, Failure},
                                                        {-INFINITY, Failure}};
    for (const auto& [Value, Text] : Deviations)
        Check(dtSingle, {{0, Raw(Value), Text, {{EcMode, "A"}}, ItemSdValue}});
}

// Leading blanks don't stop a number from being read, but a trailing blank does unless the code
// trims first: "256 " is 0 under vfNumber and 256 under vfTrimNumber. Unreadable text becomes 0 or
// blank depending on the code, never an error. Values wrap at 32 bits under vfNonNegative, so
// 4294967301 = 2^32 + 5 gives 5, while vfImageNo keeps 64 bits.
TEST(ValueFormatter, TextsAndWholeNumbers) {
    // Zero padding counts digits without the sign, so -12 becomes -0012. An empty series number
    // stays empty, but a blank one counts as 1. Level codes must be four digits: whole hundreds up
    // to 0900 give letters, so 0900 is the ninth, I, and 0150 matches nothing. Edge enhancement
    // needs an explicit sign and a digit other than 0.
    Check(dtText, {
                      {vfText, " a \0b"s, " a "},
                      {vfTrimText, "\t a ", "a"},
                      {vfTrimRight, " a\t ", " a"},
                      {vfNumber, "0256", "256"},
                      {vfNumber, " 256", "256"},
                      {vfNumber, "256 ", "0"},
                      {vfNumber2, "", "0"},
                      {vfTrimNumber, "256 ", "256"},
                      {vfHeartRate, " 060 ", "60"},
                      {vfAge, "045", "45"},
                      {vfAge, "-1", ""},
                      {vfAge, "45 ", ""},
                      {vfSeriesNo, "", ""},
                      {vfSeriesNo, "   ", "0001"},
                      {vfSeriesNo, "12", "0012"},
                      {vfImageNo, "-12", "-0012"},
                      {vfImageNo, "-9223372036854775808", "-9223372036854775808"},
                      {vfSingleDigit, "-09", "-09"},
                      {vfSingleDigit, "10", ""},
                      {vfSingleDigit, "-2147483648", ""},
                      {vfMatrix, "0512", "512*512"},
                      {vfMatrix, "", "0*0"},
                      {vfNonNegative, "0 ", "0"},
                      {vfNonNegative, "x", ""},
                      {vfNonNegative, "4294967301", "5"},
                      {vfPositiveNumber, "0", ""},
                      {vfPositiveNumber, "3", "3"},
                      {vfSystemType, "palvero  ", "PALVERO"},
                      {vfSystemType, "abc ", "abc"},
                      {vfLevelCode, "0100", "A"},
                      {vfLevelCode, "0900", "I"},
                      {vfLevelCode, "9000", "Lv.9"},
                      {vfLevelCode, "9100", "Lv.1Q"},
                      {vfLevelCode, "0150", ""},
                      {vfLevelCode, " 100", ""},
                      {vfLevelCode, "1100", ""},
                      {vfReconType, "half", "Half"},
                      {vfReconType, "S", "Seg."},
                      {vfReconType, "x", ""},
                      {vfReconType, "", ""},
                      {vfEdgeEnhance, "+3", "SH*3"},
                      {vfEdgeEnhance, "-2", "SM*2"},
                      {vfEdgeEnhance, "2", ""},
                      {vfEdgeEnhance, "+0", ""},
                  });
}

TEST(ValueFormatter, DatesAndTimes) {
    // Dates are cut at fixed positions without validation, so "20240" yields 2024, 0 and an empty
    // day. The era form needs both a letter in BirthEra and a year starting with 00; otherwise all
    // four year digits are shown. A stopwatch time depends on its flag alone: without it even a
    // full time is blank, and with it an empty one still shows the separators.
    Check(dtText, {
                      {vfDate, "20240315", "2024/03/15"},
                      {vfDate, "        ", ""},
                      {vfDate, "20240", "2024/0/"},
                      {vfEraDate, "00060415", "H 06/04/15", {{BirthEra, "H"}}},
                      {vfEraDate, "19940415", "1994/04/15", {{BirthEra, "H"}}},
                      {vfEraDate, "00060415", "0006/04/15"},
                      {vfEraDate, "00060415", "0006/04/15", {{BirthEra, "4"}}},
                      {vfEraDate, "", "", {{BirthEra, "H"}}},
                      {vfTime, "12345678", "12:34:56.78"},
                      {vfTime, "        ", ""},
                      {vfStopwatch, "12345678", ""},
                      {vfStopwatch, "", "::.", {{StopwatchFlag, "S"}}},
                  });
    // The first y, M or d in the pattern decides. Case matters, so m and D are passed over and dd
    // makes the third row day first. In the last row the d comes too late to count, and year first
    // applies. The separator comes from the settings, not from the pattern's dots.
    const std::pair<const wchar_t*, const char*> Orders[] = {{L"yyyy/MM/dd", "2024/03/15"},
                                                             {L"MM/dd/yyyy", "03/15/2024"},
                                                             {L"mD dd.MM.yyyy", "15/03/2024"},
                                                             {L"xxxxxxxxxxxxd", "2024/03/15"}};
    for (const auto& [Pattern, Text] : Orders)
        Check(dtText, {{vfDate, "20240315", Text}}, {.DateOrder = GetDateOrder(Pattern)});
}

TEST(ValueFormatter, TextsWithDecimals) {
    const auto CheckItem = [](std::int32_t Format, std::int32_t ItemNo,
                              const std::vector<std::pair<std::string, std::string>>& Cases) {
        for (const auto& [Value, Text] : Cases)
            Check(dtText, {{Format, Value, Text, {}, ItemNo}});
    };
    // For this item the digits are kept as text: outer zeros go, but one decimal stays, and
    // nothing is rounded.
    CheckItem(vfScanTime, ItemScanTime,
              {{"01.500", "1.5"}, {"12.340", "12.34"}, {"01.000", "1.0"}, {"01.505", "1.505"}, {"", ""}});
    // Other items are converted and rounded to five significant digits and at most one decimal:
    // 12345.67 becomes 12346.0, and 123456 becomes 123460. A negative value that rounds to zero
    // loses its sign.
    CheckItem(vfScanTime, 0,
              {{"2.25", "2.3"},
               {" 0.15 ", "0.2"},
               {"12345.67", "12346.0"},
               {"-0.04", "0.0"},
               {".05", "0.1"},
               {"99.95", "100.0"},
               {"123456", "123460"},
               {"25e-1", "2.5"},
               {"abc", Failure},
               {" ", Failure},
               {"1e", Failure},
               {".", Failure},
               {"1E9999", Failure}});
    // The sign is chosen before rounding, hence +0.0 for 0.04. Rounding works on single-precision
    // values: 0.15 is stored slightly above the tie and goes up, 0.35 slightly below and goes
    // down. Switching to double would change these results.
    CheckItem(vfSignedDecimal, ItemTablePosition,
              {{"3", "+3.0"},
               {"-2.5", "-2.5"},
               {"0", "0.0"},
               {"0.04", "+0.0"},
               {"0.15", "+0.2"},
               {"0.35", "+0.3"},
               {"", Failure}});
    CheckItem(vfSliceThickness, 0, {{"05.0", "5.0"}, {"0.50", "0.50"}, {"1.00", "1.0"}, {"10.0", "10.0"}});
    // Weights are cut to one decimal, not rounded, so 65.47 gives 65.4. 1000 is too wide and shows
    // as number signs.
    CheckItem(vfTrimText, ItemWeight,
              {{"65.43", "65.4"},
               {"65.47 ", "65.4"},
               {"75", "75.0"},
               {"999.99", "999.9"},
               {"0.05", "0.0"},
               {"1000", "#####"},
               {"  ", ""},
               {"abc", Failure}});

    // A filled TablePosition replaces the item's own text, which is empty here and would fail by
    // itself. Decimals are cut or padded to three, a plus sign is kept only if it was written, and
    // zero loses its sign.
    const std::pair<const char*, const char*> Positions[] = {{"-0012.5", "-12.500"},
                                                             {"+0.000", "0.000"},
                                                             {"-0000.000", "0.000"},
                                                             {"3.14159", "3.141"},
                                                             {"12", "12.000"},
                                                             {"12          ", "12.000"},
                                                             {"+1.5   ", "+1.500"},
                                                             {"-2147483648", "-2147483648.000"},
                                                             {"    -123.500", "-123.500"}};
    for (const auto& [Position, Text] : Positions)
        Check(dtText, {{vfSignedDecimal, "", Text, {{TablePosition, Position}}, ItemTablePosition}});
}

TEST(ValueFormatter, FollowsTheLocalesSeparators) {
    // The first separator is for dates, the second for decimals. The comma also applies to
    // reading, so "1.5" is no number here.
    const TFormatSettings German{.DateOrder = doDMY, .Separators = {'.', ','}};
    Check(dtSingle, {{0, Raw(1.5F), "1,5"}}, German);
    Check(dtText, {{vfDate, "20240315", "15.03.2024"}, {vfScanTime, "2,25", "2,3"}, {vfScanTime, "1.5", Failure}},
          German);
    // Weights are read with the locale's comma but shown with a point.
    for (const auto& [Weight, Text] : {std::pair{"102,5", "102.5"}, {"65,47", "65.4"}, {"75", "75.0"}})
        Check(dtText, {{vfTrimText, Weight, Text, {}, ItemWeight}}, German);
}

TEST(ValueFormatter, TextsFromOtherFields) {
    // In a composite code the fifth character is dropped if it is a digit and kept if it is a
    // letter; a tail ending in a blank is left out together with its dash. The orientation marks
    // need the s suffix, because their leading zero bytes would otherwise make an empty string. In
    // slice ranges a missing image number leaves four blanks, while a missing series number
    // removes the dash as well. Equal matrix sides fall back to the item's own text.
    Check(dtText, {
                      {vfCompositeCode, "", "ABCDE-123", {{CompositeHead, "ABCDE123"}}},
                      {vfCompositeCode, "", "ABCD-123", {{CompositeHead, "ABCD1123"}}},
                      {vfCompositeCode, "", "ABCDe", {{CompositeHead, "ABCDe12 "}}},
                      {vfFilterCode, "", "7B-3", {{FilterNo, "07"}, {FilterLetter, "B "}, {FilterSuffix, "-3"}}},
                      {vfFilterCode, "", "7B", {{FilterNo, "07"}, {FilterLetter, "B "}, {FilterSuffix, "  "}}},
                      {vfFilterNo, " 07", "07", {{FilterLetter, " B"}, {FilterSuffix, "-0"}}},
                      {vfSideMark, "", "L", {{SideMark, "LR"}, {OrientMarks, "    "}}},
                      {vfSideMark, "", "", {{SideMark, "LR"}, {OrientMarks, "\0\0\0P"s}}},
                      {vfSliceRange, "", "0003-0012", {{SeriesNo, "3"}, {ImageNo, "12"}}},
                      {vfSliceRangePlain, "", "3-12", {{SeriesNo, "3"}, {ImageNo, "12"}}},
                      {vfSliceRange, "", "0012", {{ImageNo, "12"}}},
                      {vfSliceRange, "", "0003-    ", {{SeriesNo, "3"}}},
                      {vfSliceRange, "", "0001-0012", {{SeriesNo, "  "}, {ImageNo, "12"}}},
                      {vfMatrixPair, "0320", "512*256", {{MatrixX, Word(512)}, {MatrixY, Word(256)}}},
                      {vfMatrixPair, "0320", "320", {{MatrixX, Word(512)}, {MatrixY, Word(512)}}},
                  });
}

TEST(ValueFormatter, ScanTypes) {
    // A scan type is looked up by the three characters after its first: "NV  " finds "V  ", while
    // "NV" without its blanks finds nothing. The first match wins, so "second" must never appear.
    const TScanTypeEntry Table[] = {
        {"N  ", "NORMAL ", "       "}, {"V  ", "VOLUME ", "first"}, {"V  ", "other", "second"}, {"E  ", "ECG-R", ""}};
    // ANA redirects the lookup to AnaScanType, which is otherwise ignored. VolumeScanIndex holds
    // tenths, so -00125 is -12.5, whereas VolumeTableIndex already has its decimal point and is
    // only tidied. Both count only for V and E scans in these rows, and with neither set the
    // result is 0.0.
    Check(dtText,
          {
              {vfScanMode, "", "VOLUME", {{ScanType, "NV"}}},
              {vfScanMode, "", "DYNAMIC", {{ScanType, "ANA"}, {AnaScanType, "ND"}}},
              {vfScanMode, "", "", {{ScanType, "NN"}, {AnaScanType, "NV"}}},
              {vfVolumeDecimal, "-00125", "-12.5", {{ScanType, "NV"}, {VolumeScanIndex, "-00125"}}},
              {vfVolumeDecimal, "-00125", "", {{ScanType, "NN"}, {VolumeScanIndex, "-00125"}}},
              {vfVolumeDecimal, "  -125", "-12.5", {{ScanType, "NV"}, {VolumeScanIndex, "  -125"}}},
              {vfVolumeDecimal, "-125  ", "-12.5", {{ScanType, "NV"}, {VolumeScanIndex, "-125  "}}},
              {vfScanType, "NV  ", "VOLUME "},
              {vfOptionScan, "NV  ", "first"},
              {vfScanType, "NV", ""},
              {vfScanType, "ana", "NORMAL ", {{AnaScanType, "NN  "}}},
              {vfVolumeScanIndex, "", "", {{ScanType, "NN  "}, {VolumeScanIndex, "-00125"}}},
              {vfVolumeScanIndex, "", "-12.5", {{ScanType, "NE  "}, {VolumeScanIndex, "-00125"}}},
              {vfVolumeScanIndex, "", "0.0", {{ScanType, "ANA"}, {AnaScanType, "NV  "}}},
              {vfVolumeScanIndex, "", "+12.5", {{ScanType, "NV  "}, {VolumeTableIndex, "+0012.50"}}},
              {vfVolumeScanIndex, "", "12.5", {{ScanType, "NV  "}, {VolumeTableIndex, "12.5"}}},
              {vfVolumeScanIndex, "", "0.5", {{ScanType, "NV  "}, {VolumeTableIndex, ".5"}}},
              {vfVolumeScanIndex, "", "-12.5", {{ScanType, "NV  "}, {VolumeTableIndex, "  -12.50"}}},
              {vfVolumeScanIndex, "", "-12.5", {{ScanType, "NV  "}, {VolumeScanIndex, "  -125"}}},
              {vfVolumeScanIndex, "", "-12.5", {{ScanType, "NV  "}, {VolumeScanIndex, "-125  "}}},
              {vfVolumeScanIndex, "", Failure, {{ScanType, "NV  "}, {VolumeTableIndex, "abc"}}},
          },
          {.ScanTypes = Table});
}

} // namespace
} // namespace quadrell::test
