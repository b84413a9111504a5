// Reading and writing floats in extended precision. The C library is not used, because it rounds ties
// to even, follows the process's locale and differs between the 32-bit and the 64-bit build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quadrell {

/// Blanks, an optional sign, digits with at most one separator, an optional exponent, blanks.
std::optional<long double> ReadFloat(std::string_view Text, char DecimalSeparator);

/// Up to 15 significant digits, in scientific form when very large or small: "0.0001", "1E-5", "1.5E20", "NAN".
std::string FormatGeneralFloat(long double Value, char DecimalSeparator);

/// Exactly one decimal and up to 5 significant digits: "2.3", "12346.0". Larger values take the general form.
std::string FormatFixedFloat(long double Value, char DecimalSeparator);

} // namespace quadrell
