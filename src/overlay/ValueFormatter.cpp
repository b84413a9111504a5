#include "overlay/ValueFormatter.h"

#include "overlay/TextFormats.h"
#include "platform/FloatingPoint.h"
#include "text/Cp932.h"
#include "text/Floats.h"
#include "text/Numbers.h"

#include <cmath>
#include <limits>

namespace quadrell {
namespace {

constexpr std::int32_t MaxTextLength = 256;

std::int32_t GetValueSize(const TIdData& IdData) {
    switch (IdData.DataType) {
    case dtText:
        return std::min(IdData.Length, MaxTextLength);
    case dtBoolean:
    case dtByte:
        return 1;
    case dtSmallInt:
        return 2;
    case dtInteger:
    case dtLongInt:
    case dtSingle:
        return 4;
    case dtDouble:
        return 8;
    default:
        return 0;
    }
}

bool UsesExposureControl(const TImageIdBlock& Block) {
    return !Trim(ReadText(Block, field::EcMode)).empty();
}

/// The value is in thousandths. A magnification of 1.00 is not shown.
std::string FormatMagnification(std::int16_t Value) {
    const int Hundredths = (Value + 5) / 10;
    return Hundredths == 100 ? "" : FormatScaled(Hundredths, 2);
}

std::string FormatCardiac(std::int16_t Value) {
    return std::to_string(Value);
}

std::string FormatBowTie(std::int32_t ValueFormat, std::int16_t Value) {
    constexpr std::array Marks{"0", "S", "N"};
    const bool Shown = ValueFormat == vfBowTieService ? Value >= 0 && Value <= 2 : Value == 1;
    return Shown ? Marks[Value] : "";
}

std::string DescribeFilterLevel(int Level) {
    if (Level == 0)
        return " OFF";
    if (std::abs(Level) <= 5)
        return (Level > 0 ? " +" : " ") + std::to_string(Level);
    if (Level >= 1000 && Level <= 9000 && Level % 1000 == 0)
        return " Lv." + std::to_string(Level / 1000);
    return "";
}

std::string FormatFilterLevel(const TImageIdBlock& Block) {
    if (!UsesExposureControl(Block))
        return "";
    return std::to_string(ReadBinary<std::int16_t>(Block, field::EcFilterNo))
        .append(Trim(ReadText(Block, field::EcFilterSuffix)))
        .append(DescribeFilterLevel(ReadBinary<std::int16_t>(Block, field::EcFilterLevel)));
}

std::string FormatSmallInt(std::int16_t Value, std::int32_t ValueFormat, const TImageIdBlock& Block) {
    switch (ValueFormat) {
    case vfMagnification:
        return FormatMagnification(Value);
    case vfCardiac:
        return FormatCardiac(Value);
    case vfBowTie:
    case vfBowTieService:
        return FormatBowTie(ValueFormat, Value);
    case vfFilterLevel:
        return FormatFilterLevel(Block);
    default:
        return std::to_string(Value);
    }
}

/// Goes by way of four decimals, so a value just short of a half already counts as one.
std::int64_t RoundHalfAway(long double X) {
    const long double TenThousandths = std::rint((X >= 0 ? X + 0.5L : X - 0.5L) * 10'000);
    if (std::isnan(TenThousandths) || std::fabs(TenThousandths) > std::numeric_limits<std::int64_t>::max())
        throw TConversionError();
    return static_cast<std::int64_t>(TenThousandths) / 10'000;
}

std::string FormatOneDecimal(float Value) {
    const std::int32_t Tenths = Low32(RoundHalfAway(Value * 10.0L));
    return Tenths == 0 ? "0" : FormatScaled(Tenths, 1);
}

std::string FormatValue(const TIdData& IdData, const TImageIdBlock& Block, TBlockField Value,
                        const TFormatSettings& Settings) {
    switch (IdData.DataType) {
    case dtText:
        return FormatTextValue(IdData.ValueFormat, {ReadText(Block, Value), IdData.ItemNo, Block, Settings});
    case dtBoolean:
        return ReadBinary<std::uint8_t>(Block, Value) != 0 ? "True" : "False";
    case dtByte:
        return std::to_string(ReadBinary<std::uint8_t>(Block, Value));
    case dtSmallInt:
        return FormatSmallInt(ReadBinary<std::int16_t>(Block, Value), IdData.ValueFormat, Block);
    case dtInteger:
    case dtLongInt:
        return std::to_string(ReadBinary<std::int32_t>(Block, Value));
    case dtSingle:
        if (IdData.ItemNo == ItemSdValue)
            return UsesExposureControl(Block) ? FormatOneDecimal(ReadBinary<float>(Block, Value)) : "";
        return FormatGeneralFloat(ReadBinary<float>(Block, Value), Settings.Separators.Decimal);
    case dtDouble:
        return FormatGeneralFloat(ReadBinary<double>(Block, Value), Settings.Separators.Decimal);
    default:
        return "";
    }
}

} // namespace

std::string FormatIdValue(const TIdData& IdData, const TImageIdBlock* Block, const TFormatSettings& Settings) {
    const std::int32_t Size = GetValueSize(IdData);
    if (!Block || Size <= 0 || IdData.Offset < 0 || IdData.Offset > std::ssize(*Block) - Size)
        return "";
    // The host's window procedures run inside our modal loop, and may have changed the mode since the export began.
    const TStandardFloatingPoint FloatingPoint;
    const TBlockField Value{static_cast<std::size_t>(IdData.Offset), static_cast<std::size_t>(Size)};
    return FormatValue(IdData, *Block, Value, Settings);
}

TDateOrder GetDateOrder(std::wstring_view ShortDateFormat) {
    constexpr std::wstring_view Letters = L"yMd"; // in the order of TDateOrder
    const std::size_t First = ShortDateFormat.substr(0, 12).find_first_of(Letters);
    return First == std::wstring_view::npos ? doUnknown : static_cast<TDateOrder>(Letters.find(ShortDateFormat[First]));
}

} // namespace quadrell
