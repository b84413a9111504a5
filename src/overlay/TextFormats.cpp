/*
 * Turns the raw text of one overlay item into the text to display, as its value format demands.
 * FormatTextValue is the entry point and dispatches to small helpers, which work on the item's
 * text, on fixed fields of the identification block, or on both. Separators, date order and the
 * scan type table come from the settings passed along with the value, and nothing is kept between
 * calls. Whole numbers that cannot be read fall back on a default, whereas decimal numbers go
 * through RequireFloat, whose TConversionError leaves FormatTextValue uncaught.
 */
#include "overlay/TextFormats.h"

#include "text/Cp932.h"
#include "text/Floats.h"
#include "text/Numbers.h"

#include <cmath>

namespace quadrell {
namespace {

// ---- Reading

/// Positions count from 1, and one past the end reads as NUL.
char CharAt(std::string_view Text, std::size_t Position) {
    // Position 0 is not allowed: it would pass the test and wrap round to a huge index.
    return Position <= Text.size() ? Text[Position - 1] : '\0';
}

/// Those of the positions First to Last that the text has.
std::string Chars(std::string_view Text, std::size_t First, std::size_t Last) {
    // The start is clamped to the size of the text, so a First past the end gives an empty string.
    // Within the text First may be at most Last + 1, or the second substr throws.
    return std::string(Text.substr(0, Last).substr(std::min(First - 1, Text.size())));
}

bool IsSet(char Char) {
    return Char != '\0' && Char != ' ';
}

bool IsDigit1To9(char Char) {
    return Char >= '1' && Char <= '9';
}

bool IsBlankStamp(std::string_view Text) {
    // Exactly eight blanks count, the length of a date such as "20240315"; blanks of another
    // number are formatted like any text.
    return Text.empty() || Text == "        ";
}

std::string GetSign(std::string_view Text) {
    return Text.starts_with('+') || Text.starts_with('-') ? Chars(Text, 1, 1) : "";
}

std::int64_t ReadMagnitude(std::string_view Text) {
    // Widening comes before abs because the magnitude of the lowest 32-bit number does not fit
    // into 32 bits.
    return std::abs(std::int64_t{ReadInt32(Text).value_or(0)});
}

long double RequireFloat(std::string_view Text, char DecimalSeparator) {
    if (const auto Number = ReadFloat(Text, DecimalSeparator))
        return *Number;
    throw TConversionError();
}

// ---- Texts and whole numbers

std::string FormatNumber(std::string_view Text) {
    return std::to_string(ReadInt32(Text).value_or(0));
}

std::string FormatAge(std::string_view Text) {
    // Since -1 stands for an unreadable age, a stored -1 is shown as empty too, while other
    // negative numbers appear as they are.
    const std::int32_t Age = ReadInt32(Text).value_or(-1);
    return Age == -1 ? "" : std::to_string(Age);
}

/// A series or image number. One that cannot be read counts as the first.
std::string FormatSerial(std::string_view Text, std::size_t MinDigits) {
    // Emptiness is tested before trimming, so a text of blanks still goes on to be read as a
    // number.
    return Text.empty() ? "" : PadDecimal(ReadInt64(Trim(Text)).value_or(1), MinDigits);
}

std::string FormatSingleDigit(std::string_view Text) {
    const std::int64_t Magnitude = ReadMagnitude(Text);
    // The magnitude only decides; the text itself is returned, sign and blanks included. Thus "-5"
    // stays "-5", while "0" and "10" give nothing.
    return Magnitude >= 1 && Magnitude <= 9 ? std::string(Text) : "";
}

std::string FormatMatrix(std::string_view Text) {
    const std::string Side = FormatNumber(Trim(Text));
    return Side + "*" + Side;
}

std::string FormatNumberFrom(std::int32_t Least, std::string_view Text) {
    // The default of -1 lies below both limits in use, 0 and 1, so an unreadable number gives an
    // empty text. A number beyond 32 bits is cut to its low half: 4294967297 counts as 1.
    const std::int32_t Number = Low32(ReadInt64(Trim(Text)).value_or(-1));
    return Number >= Least ? std::to_string(Number) : "";
}

std::string FormatSystemType(std::string_view Text) {
    const std::string Upper = ToUpper(Trim(Text));
    // A single name is recognised in any case and shown in capitals; all others keep their own
    // case.
    return Upper == "PALVERO" ? Upper : std::string(Trim(Text));
}

std::string FormatLevelCode(std::string_view Text) {
    // Three patterns of four characters are known: "0300" gives "C", "5000" gives "Lv.5" and
    // "9300" gives "Lv.3Q". "9000" belongs to the second and gives "Lv.9", because the third needs
    // a second digit from 1 to 9.
    if (Text.size() != 4 || !Text.ends_with("00"))
        return "";
    if (Text[0] == '0' && IsDigit1To9(Text[1]))
        return {static_cast<char>('A' + (Text[1] - '1'))};
    if (IsDigit1To9(Text[0]) && Text[1] == '0')
        return std::string("Lv.") + Text[0];
    if (Text[0] == '9' && IsDigit1To9(Text[1]))
        return std::string("Lv.") + Text[1] + "Q";
    return "";
}

std::string FormatReconType(std::string_view Text) {
    const std::string Initial = ToUpper(Chars(Text, 1, 1));
    if (Initial == "H")
        return "Half";
    return Initial == "S" ? "Seg." : "";
}

std::string FormatHeartRate(std::string_view Text) {
    return FormatNumber(Trim(Text));
}

std::string FormatEdgeEnhance(std::string_view Text) {
    const char Level = CharAt(Text, 2);
    if (!IsSet(Level) || Level == '0')
        return "";
    // The level is the second character: "+3" gives "SH*3", and every other first character gives
    // "SM*", as in "-3". Level 0 or a missing level has already returned empty.
    return std::string(Text.starts_with('+') ? "SH*" : "SM*") + Level;
}

// ---- Dates and times

std::string ArrangeDate(const std::string& Year, const TTextValue& Value) {
    // The year comes from the caller because an era date has two digits there. Month and day are
    // at positions 5 to 8 in both kinds, so "20240315" in the order MDY with "/" becomes
    // "03/15/2024".
    const std::string Month = Chars(Value.Text, 5, 6);
    const std::string Day = Chars(Value.Text, 7, 8);
    const char Separator = Value.Settings.Separators.Date;
    switch (Value.Settings.DateOrder) {
    case doMDY:
        return Month + Separator + Day + Separator + Year;
    case doDMY:
        return Day + Separator + Month + Separator + Year;
    default:
        return Year + Separator + Month + Separator + Day;
    }
}

std::string FormatDate(const TTextValue& Value) {
    return IsBlankStamp(Value.Text) ? "" : ArrangeDate(Chars(Value.Text, 1, 4), Value);
}

std::string FormatEraDate(const TTextValue& Value) {
    // The appended blank keeps Era from being empty, so Era[0] can be read, and it is a blank when
    // the field holds nothing.
    const std::string Era = std::string(ReadText(Value.Block, field::BirthEra)) + " ";
    // A text that begins with 1 to 9 has a full four-digit year and is shown without the era. The
    // blank test must come first, as it keeps an empty text from being indexed.
    if (IsBlankStamp(Value.Text) || Era[0] == ' ' || IsDigit(Era[0]) || IsDigit1To9(Value.Text[0]))
        return FormatDate(Value);
    return Era + ArrangeDate(Chars(Value.Text, 3, 4), Value);
}

std::string FormatClock(std::string_view Text) {
    // "12345678" becomes "12:34:56.78". The separators are there even when the text is short:
    // "1234" gives "12:34:.".
    return Chars(Text, 1, 2) + ":" + Chars(Text, 3, 4) + ":" + Chars(Text, 5, 6) + "." + Chars(Text, 7, 8);
}

std::string FormatTime(std::string_view Text) {
    return IsBlankStamp(Text) ? "" : FormatClock(Text);
}

std::string FormatStopwatch(const TTextValue& Value) {
    return ReadText(Value.Block, field::StopwatchFlag) == "S" ? FormatClock(Value.Text) : "";
}

// ---- Numbers with decimals

/// Digits beyond the first decimal are cut, not rounded. The result has a "." whatever the separator is.
std::string FormatWeight(std::string_view Text, char Separator) {
    if (Trim(Text).empty())
        return "";
    // Blank text has returned by now, so what is still unreadable here throws.
    const long double Weight = RequireFloat(Trim(Text), Separator);
    if (Weight >= 1000)
        return "#####";

    // The point is fixed as "." so that the search below finds it whatever the user's separator
    // is.
    const std::string General = FormatGeneralFloat(Weight, '.');
    const std::size_t Point = std::min(General.find('.'), General.size());
    const std::size_t Kept = std::min<std::size_t>(Point, 3);
    // At most three characters before the point are kept, then the point and one digit: "65.78"
    // gives "65.7", and "72" gives "72.0".
    return General.substr(Point - Kept, Kept) + (Point < General.size() ? General.substr(Point, 2) : ".0");
}

std::string FormatTrimText(const TTextValue& Value) {
    if (Value.ItemNo == ItemWeight)
        return FormatWeight(Value.Text, Value.Settings.Separators.Decimal);
    return std::string(Trim(Value.Text));
}

/// From "ss.ddd", without a leading zero and without up to two trailing ones.
std::string FormatSeconds(std::string_view Text) {
    std::size_t Last = Text.size();
    // Zeros go only from the last two of the three decimals, so one decimal remains: "12.000"
    // gives "12.0", and "00.500" gives "0.5" once its leading zero is dropped.
    if (CharAt(Text, 6) == '0')
        Last -= CharAt(Text, 5) == '0' ? 2 : 1;
    return Chars(Text, Text.starts_with('0') ? 2 : 1, Last);
}

std::string FormatScanTime(const TTextValue& Value) {
    if (Value.ItemNo == ItemScanTime)
        return FormatSeconds(Value.Text);
    const char Separator = Value.Settings.Separators.Decimal;
    return FormatFixedFloat(RequireFloat(Value.Text, Separator), Separator);
}

std::string FormatTablePosition(std::string_view Field) {
    const std::string_view Text = TrimBlanks(Field);
    const std::string_view Whole = Text.substr(0, Text.find('.'));
    // The start skips the point, and three zeros are added so that the cut below always finds
    // three digits. "-12.5" gives "500", and a text without a point gives "000".
    const std::string Decimals = Chars(Text, Whole.size() + 2, Text.size()) + "000";
    const std::string Position = std::to_string(ReadMagnitude(Whole)) + "." + Decimals.substr(0, 3);
    // The sign is taken from the text because the whole part of "-0.5" has a magnitude of 0 and
    // would lose it. Zero is shown without a sign.
    return Position == "0.000" ? Position : GetSign(Text) + Position;
}

std::string FormatSignedDecimal(const TTextValue& Value) {
    const std::string_view Position = ReadText(Value.Block, field::TablePosition);
    // The table position prefers its own field in the block, and the item's text is used only when
    // that field is blank.
    if (Value.ItemNo == ItemTablePosition && !Trim(Position).empty())
        return FormatTablePosition(Position);

    const char Separator = Value.Settings.Separators.Decimal;
    // Volatile, or the 32-bit build keeps the extended value in a register and never narrows it.
    const volatile auto Number = static_cast<float>(RequireFloat(Value.Text, Separator));
    // The test comes after narrowing, so a number too small for a float is shown as zero as well,
    // and never with a plus sign.
    if (Number == 0)
        return "0.0";
    return (Number > 0 ? "+" : "") + FormatFixedFloat(Number, Separator);
}

std::string FormatSliceThickness(std::string_view Text) {
    // "05.0" loses its leading zero and gives "5.0", but "0.50" keeps it because the point
    // follows. Below, "1.00" is shortened to "1.0".
    if (CharAt(Text, 1) == '0' && CharAt(Text, 2) != '.')
        return Chars(Text, 2, 4);
    return Chars(Text, 3, 4) == "00" ? Chars(Text, 1, 3) : std::string(Text);
}

// ---- Texts from other fields of the block

std::string FormatCompositeCode(const TImageIdBlock& Block) {
    std::string Code(ReadText(Block, field::CompositeHead));
    const std::string_view Letter = ReadBytes(Block, field::CompositeLetter);
    // The capital form serves the test alone; the letter is appended in its own case.
    if (const char Upper = ToUpper(Letter)[0]; Upper >= 'A' && Upper <= 'Z')
        Code += Letter;
    // All three leading bytes must be set, or the tail is left out. With the head "0123", the
    // letter "b" and the tail "001" the code is "0123b-001".
    if (std::ranges::all_of(ReadBytes(Block, field::CompositeTail).substr(0, 3), IsSet))
        Code.append("-").append(ReadText(Block, field::CompositeTail));
    return Code;
}

std::string FormatFilter(std::string_view Number, const TImageIdBlock& Block) {
    const std::string Code = std::string(Number) + Chars(ReadText(Block, field::FilterLetter), 1, 1);
    const std::string_view Suffix = ReadText(Block, field::FilterSuffix);
    // The suffix counts only if its second character is 1 to 9: "30", "A" and "-1" give "30A-1",
    // while the suffix "00" is dropped.
    return std::string(Trim(Code)).append(IsDigit1To9(CharAt(Suffix, 2)) ? Suffix : "");
}

std::string FormatSideMark(const TImageIdBlock& Block) {
    const char Mark = ReadBytes(Block, field::SideMark)[0];
    // The side mark gives way as soon as one of the four orientation bytes is set. Raw bytes are
    // read so that a NUL among them does not hide the later ones.
    return IsSet(Mark) && std::ranges::none_of(ReadBytes(Block, field::OrientMarks), IsSet) ? std::string{Mark} : "";
}

std::string FormatSliceRange(const TImageIdBlock& Block, std::size_t MinDigits) {
    const std::string Series = FormatSerial(ReadText(Block, field::SeriesNo), MinDigits);
    const std::string Image = FormatSerial(ReadText(Block, field::ImageNo), MinDigits);
    // A missing image number leaves four blanks, so the result is never empty. Series 3 and image
    // 12 give "0003-0012" with four digits and "3-12" with one.
    return (Series.empty() ? "" : Series + "-") + (Image.empty() ? "    " : Image);
}

std::string FormatMatrixPair(const TTextValue& Value) {
    const auto X = ReadBinary<std::int16_t>(Value.Block, field::MatrixX);
    const auto Y = ReadBinary<std::int16_t>(Value.Block, field::MatrixY);
    // Equal sides show the item's own text as one number; sides of 512 and 256 give "512*256".
    return X == Y ? FormatNumber(Trim(Value.Text)) : std::to_string(X) + "*" + std::to_string(Y);
}

// ---- Scan types

/// Whether the scan, or the one that an analysed image comes from, is of that mode.
bool HasScanMode(const TImageIdBlock& Block, char Mode) {
    const std::string_view Type = ReadBytes(Block, field::ScanType);
    // The mode is the second character of the scan type. Raw bytes always have it, even when the
    // field begins with a NUL.
    return Type[1] == Mode || (Type[0] == 'A' && ReadBytes(Block, field::AnaScanType)[1] == Mode);
}

std::string FormatScanMode(const TImageIdBlock& Block) {
    if (HasScanMode(Block, 'V'))
        return "VOLUME";
    return HasScanMode(Block, 'D') ? "DYNAMIC" : "";
}

std::string FormatIndexTenths(std::string_view SignFrom, const TImageIdBlock& Block) {
    const std::string_view Index = TrimBlanks(ReadText(Block, field::VolumeScanIndex));
    // ReadMagnitude drops the sign of the index, so the sign shown is that of SignFrom, which may
    // be a different field.
    return GetSign(TrimBlanks(SignFrom)) + FormatScaled(ReadMagnitude(Index), 1);
}

std::string FormatVolumeDecimal(const TTextValue& Value) {
    return HasScanMode(Value.Block, 'V') ? FormatIndexTenths(Value.Text, Value.Block) : "";
}

/// An entry of empty texts when the table has none for the scan type.
TScanTypeEntry FindScanType(std::string_view ScanType, const TTextValue& Value) {
    const bool Analysed = ToUpper(ScanType).starts_with("ANA");
    // The code is characters 2 to 4, taken from the analysed image's source type if the type
    // begins with "ANA". It is not trimmed, so blanks count in the comparison with the table.
    const std::string Key = Chars(Analysed ? ReadText(Value.Block, field::AnaScanType) : ScanType, 2, 4);
    const auto Found = std::ranges::find(Value.Settings.ScanTypes, Key, &TScanTypeEntry::Code);
    return Found != Value.Settings.ScanTypes.end() ? *Found : TScanTypeEntry{};
}

std::string FormatVolumeScanIndex(const TTextValue& Value) {
    const TScanTypeEntry Type = FindScanType(ReadText(Value.Block, field::ScanType), Value);
    // A type missing from the table has empty texts and so ends here as well.
    if (!Type.ScanText.starts_with('V') && Trim(Type.Code) != "E")
        return "";

    const std::string_view Index = TrimBlanks(ReadText(Value.Block, field::VolumeTableIndex));
    // The table index is preferred, and the scan index stands in when it is blank.
    if (Trim(Index).empty())
        return FormatIndexTenths(ReadText(Value.Block, field::VolumeScanIndex), Value.Block);
    const char Separator = Value.Settings.Separators.Decimal;
    const bool Unsigned = IsDigit(Index[0]) || Index[0] == Separator;
    // A first character that is neither a digit nor the separator is put in front as the sign, and
    // fabs keeps a minus from appearing twice.
    return (Unsigned ? "" : Chars(Index, 1, 1)) +
           FormatGeneralFloat(std::fabs(RequireFloat(Index, Separator)), Separator);
}

} // namespace

std::string FormatTextValue(std::int32_t ValueFormat, const TTextValue& Value) {
    const std::string_view Text = Value.Text;
    const TImageIdBlock& Block = Value.Block;
    // clang-format off
    switch (ValueFormat) {
    case vfText:            return std::string(Text);
    case vfNumber:
    case vfNumber2:         return FormatNumber(Text);
    case vfTrimNumber:      return FormatNumber(Trim(Text));
    case vfDate:            return FormatDate(Value);
    case vfEraDate:         return FormatEraDate(Value);
    case vfAge:             return FormatAge(Text);
    case vfTime:            return FormatTime(Text);
    case vfStopwatch:       return FormatStopwatch(Value);
    case vfTrimText:        return FormatTrimText(Value);
    case vfTrimRight:       return std::string(TrimRight(Text));
    case vfCompositeCode:   return FormatCompositeCode(Block);
    case vfSeriesNo:
    case vfImageNo:         return FormatSerial(Text, 4);
    case vfScanMode:        return FormatScanMode(Block);
    case vfFilterCode:      return FormatFilter(FormatNumber(Trim(ReadText(Block, field::FilterNo))), Block);
    case vfScanTime:        return FormatScanTime(Value);
    case vfSignedDecimal:   return FormatSignedDecimal(Value);
    case vfSliceThickness:  return FormatSliceThickness(Text);
    case vfVolumeDecimal:   return FormatVolumeDecimal(Value);
    case vfEdgeEnhance:     return FormatEdgeEnhance(Text);
    case vfSideMark:        return FormatSideMark(Block);
    case vfSingleDigit:     return FormatSingleDigit(Text);
    case vfMatrix:          return FormatMatrix(Text);
    case vfNonNegative:     return FormatNumberFrom(0, Text);
    case vfSystemType:      return FormatSystemType(Text);
    case vfSliceRange:      return FormatSliceRange(Block, 4);
    case vfSliceRangePlain: return FormatSliceRange(Block, 1);
    case vfMatrixPair:      return FormatMatrixPair(Value);
    case vfScanType:        return FindScanType(Text, Value).ScanText;
    case vfOptionScan:      return FindScanType(Text, Value).OptionText;
    case vfVolumeScanIndex: return FormatVolumeScanIndex(Value);
    case vfFilterNo:        return FormatFilter(Text, Block);
    case vfPositiveNumber:  return FormatNumberFrom(1, Text);
    case vfLevelCode:       return FormatLevelCode(Text);
    case vfReconType:       return FormatReconType(Text);
    case vfHeartRate:       return FormatHeartRate(Text);
    // Formats without a case, such as vfLabelOnly, vfCardiac and vfBowTie, end up here together
    // with unknown numbers.
    default:                return "";
    }
    // clang-format on
}

} // namespace quadrell
