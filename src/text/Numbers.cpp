/*
 * Reads whole numbers by taking off blanks, sign and hexadecimal prefix and leaving the digits to
 * from_chars, and writes them with padding or a decimal point. The three readers differ only in
 * notation and integer type, and share one template that works on an unsigned 64-bit magnitude.
 */
#include "text/Numbers.h"

#include "text/Cp932.h"

#include <charconv>
#include <limits>

namespace quadrell {
namespace {

enum class TNotation { Decimal, DecimalOrHex };

bool SkipPrefix(std::string_view& Text, std::string_view Prefix) {
    const bool Found = Text.starts_with(Prefix);
    if (Found)
        Text.remove_prefix(Prefix.size());
    return Found;
}

template <class TInteger>
std::optional<TInteger> Read(std::string_view Text, TNotation Notation) {
    Text = SkipBlanks(Text);
    // The sign comes before the prefix: "-$10" is -16, while "$-10" fails, as from_chars takes no
    // minus for an unsigned type.
    const bool Negative = !SkipPrefix(Text, "+") && SkipPrefix(Text, "-");
    const bool Hex = Notation == TNotation::DecimalOrHex &&
                     (SkipPrefix(Text, "$") || SkipPrefix(Text, "0x") || SkipPrefix(Text, "0X"));

    std::uint64_t Magnitude = 0;
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Magnitude, Hex ? 16 : 10);
    // The negative range reaches one further: -2147483648 fits into 32 bits, 2147483648 does not.
    const std::uint64_t Limit = std::uint64_t{std::numeric_limits<TInteger>::max()} + (Negative ? 1 : 0);
    if (Error != std::errc{} || Stop != End || Magnitude > Limit)
        return std::nullopt;
    // Negating while unsigned wraps around instead of overflowing, which the smallest value needs.
    return static_cast<TInteger>(Negative ? 0 - Magnitude : Magnitude);
}

} // namespace

std::optional<std::int32_t> ReadDecimal(std::string_view Text) {
    return Read<std::int32_t>(Text, TNotation::Decimal);
}

std::optional<std::int32_t> ReadInt32(std::string_view Text) {
    return Read<std::int32_t>(Text, TNotation::DecimalOrHex);
}

std::optional<std::int64_t> ReadInt64(std::string_view Text) {
    return Read<std::int64_t>(Text, TNotation::DecimalOrHex);
}

std::string PadDecimal(std::int64_t Value, std::size_t MinDigits) {
    std::string Text = std::to_string(Value);
    const std::size_t SignLength = Value < 0 ? 1 : 0;
    if (Text.size() < SignLength + MinDigits)
        Text.insert(SignLength, SignLength + MinDigits - Text.size(), '0');
    return Text;
}

std::string FormatScaled(std::int64_t Value, std::size_t Decimals) {
    // One digit more than Decimals guarantees a digit before the point: -5 with one decimal is
    // padded to "-05" and becomes "-0.5".
    std::string Text = PadDecimal(Value, Decimals + 1);
    return Text.insert(Text.size() - Decimals, 1, '.');
}

} // namespace quadrell
