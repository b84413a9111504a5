/*
 * Converts between text and long double through decimal digits. Reading gathers all digits into
 * one whole mantissa and then applies a single power of ten. Writing goes the other way in three
 * steps: Expand yields up to 18 digits and an exponent, Round shortens them, and WriteGeneral or
 * WriteDigits lays them out. Both directions share ScaleByPowerOfTen, so its precision bounds
 * theirs.
 */
#include "text/Floats.h"

#include "text/Cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quadrell {
namespace {

static_assert(std::numeric_limits<long double>::digits >= 64, "18 decimal digits need extended precision");

constexpr int ExpansionDigits = 18;
constexpr int GeneralDigits = 15;
constexpr int FixedDigits = 5;

long double ScaleByPowerOfTen(long double Value, int Exponent) {
    // Ten to the 27th is the largest power that a 64-bit mantissa holds exactly, because 5 to the
    // 27th is below 2 to the 63rd. Larger exponents go in steps, 60 as 27, 27 and 6. Negative ones
    // divide, since a tenth has no exact binary form.
    constexpr int LargestExactPower = 27;
    for (int Left = std::abs(Exponent); Left > 0; Left -= LargestExactPower) {
        long double Power = 1;
        for (int Step = 0; Step < std::min(Left, LargestExactPower); ++Step)
            Power *= 10;
        Value = Exponent > 0 ? Value * Power : Value / Power;
    }
    return Value;
}

/// The value 0.Digits times ten to the power Exponent. Zero has no digits, no exponent and no sign.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

TDecimal Expand(long double Value) {
    if (Value == 0)
        return {};
    const long double Magnitude = std::fabs(Value);
    // From the binary exponent comes a guess that is never too high.
    int Exponent = static_cast<int>(std::floor(std::ilogb(Magnitude) * 0.30102999566398L));
    // Raises the guess until the rounded digits stay below 1E18, which also fits them into 64
    // bits. For 2.5 the guess is 0, giving 2.5E18; exponent 1 gives 250000000000000000, read as
    // 0.25 times ten.
    while (ScaleByPowerOfTen(Magnitude, ExpansionDigits - Exponent) + 0.5L >= 1E18L)
        ++Exponent;
    const auto Digits = static_cast<std::int64_t>(ScaleByPowerOfTen(Magnitude, ExpansionDigits - Exponent) + 0.5L);
    return {Value < 0, std::to_string(Digits), Exponent};
}

/// Keeps Count digits, with ties going away from zero, and drops trailing zeros.
TDecimal Round(TDecimal Number, int Count) {
    if (Count < 0 || Number.Digits.empty())
        return {};
    std::string& Digits = Number.Digits;
    // Count may be 0, when the first digit alone decides: 0.07 rounded to no digits becomes 0.1.
    // Count must not exceed the number of digits.
    const bool Up = Digits[Count] >= '5';
    Digits.resize(Count);
    // When rounding up, trailing nines would turn into zeros, so they go and the digit before them
    // takes the carry: 1996 cut to three digits becomes 2 with the same exponent. If nothing but
    // nines was left, the result is a 1 one place higher.
    Digits.erase(Digits.find_last_not_of(Up ? '9' : '0') + 1);
    if (Up && Digits.empty())
        return {Number.Negative, "1", Number.Exponent + 1};
    if (Up)
        ++Digits.back();
    // A value that rounds away loses its sign too, so -0.04 is written as "0.0".
    return Digits.empty() ? TDecimal{} : Number;
}

/// The sign and the digits, with the separator after the first IntegerDigits of them.
std::string WriteDigits(const TDecimal& Number, int IntegerDigits, int MinDecimals, char Separator) {
    // Values below 0.1 need zeros after the point: the digit 5 with IntegerDigits -2 becomes
    // "0005" and then "0.005". Zero has no digits and gets its "0" here.
    std::string Text = std::string(std::max(1 - IntegerDigits, 0), '0') + Number.Digits;
    const std::size_t Point = std::max(IntegerDigits, 1);
    Text.resize(std::max(Text.size(), Point + MinDecimals), '0');
    if (Text.size() > Point)
        Text.insert(Point, 1, Separator);
    return Number.Negative ? "-" + Text : Text;
}

std::string WriteGeneral(const TDecimal& Number, char Separator) {
    // The stored exponent is one above the scientific one: 0.0001 has -3 and stays plain, 0.00001
    // has -4 and becomes "1E-5".
    if (Number.Exponent > GeneralDigits || Number.Exponent < -3)
        return WriteDigits(Number, 1, 0, Separator) + "E" + std::to_string(Number.Exponent - 1);
    return WriteDigits(Number, Number.Exponent, 0, Separator);
}

bool SkipAnyOf(std::string_view& Text, std::string_view Chars) {
    const bool Found = !Text.empty() && Chars.find(Text.front()) != std::string_view::npos;
    Text.remove_prefix(Found ? 1 : 0);
    return Found;
}

int TakeSign(std::string_view& Text) {
    // Takes one sign at most; in "+-5" the minus stays behind and makes the reader fail.
    return !SkipAnyOf(Text, "+") && SkipAnyOf(Text, "-") ? -1 : 1;
}

/// Appends the digits at the start of Text to Number and returns how many there were.
int TakeDigits(std::string_view& Text, long double& Number) {
    int Count = 0;
    for (; !Text.empty() && IsDigit(Text.front()); Text.remove_prefix(1), ++Count)
        Number = Number * 10 + (Text.front() - '0');
    return Count;
}

} // namespace

std::optional<long double> ReadFloat(std::string_view Text, char DecimalSeparator) {
    Text = TrimBlanks(Text);
    const int Sign = TakeSign(Text);
    long double Mantissa = 0;
    const int IntegerDigits = TakeDigits(Text, Mantissa);
    // Decimals extend the same mantissa and are taken off the exponent later: "12.5E3" is 125 with
    // one decimal, so 125 times ten to the power 2.
    const int Decimals = SkipAnyOf(Text, {&DecimalSeparator, 1}) ? TakeDigits(Text, Mantissa) : 0;

    int Exponent = 0;
    if (SkipAnyOf(Text, "Ee")) {
        constexpr long double BeyondAnyRange = 99'999;
        const int ExponentSign = TakeSign(Text);
        long double Magnitude = 0;
        if (TakeDigits(Text, Magnitude) == 0)
            return std::nullopt;
        // Capped before the cast, because the digits may exceed an int. The cap still drives
        // ordinary mantissas to infinity or zero.
        Exponent = ExponentSign * static_cast<int>(std::min(Magnitude, BeyondAnyRange));
    }

    const long double Value = Sign * ScaleByPowerOfTen(Mantissa, Exponent - Decimals);
    // One digit on either side of the separator is enough, so ".5" and "5." are read. Too large a
    // value is refused, while too small a one becomes zero.
    if (IntegerDigits + Decimals == 0 || !Text.empty() || !std::isfinite(Value))
        return std::nullopt;
    return Value;
}

std::string FormatGeneralFloat(long double Value, char DecimalSeparator) {
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value < 0 ? "-INF" : "INF";
    return WriteGeneral(Round(Expand(Value), GeneralDigits), DecimalSeparator);
}

std::string FormatFixedFloat(long double Value, char DecimalSeparator) {
    if (!std::isfinite(Value))
        return FormatGeneralFloat(Value, DecimalSeparator);
    const TDecimal Exact = Expand(Value);
    // Asks for the integer digits plus one decimal: 2.25 has exponent 1, keeps two digits and
    // gives "2.3". For 12345.6 the limit of five leaves 12346.
    const TDecimal Rounded = Round(Exact, std::min(Exact.Exponent + 1, FixedDigits));
    // Tested after rounding, which can add a digit: 99999.5 becomes 100000 and takes the general
    // form.
    if (Rounded.Exponent > FixedDigits)
        return WriteGeneral(Rounded, DecimalSeparator);
    return WriteDigits(Rounded, Rounded.Exponent, 1, DecimalSeparator);
}

} // namespace quadrell
