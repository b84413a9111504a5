#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quadrell {

/// Views into the text that was split.
using TFields = std::vector<std::string_view>;

/// Cuts Text at the separators and at line breaks. Nothing is trimmed and empty fields are dropped.
/// A run in single or double quotes is not cut, and keeps its quotes.
TFields SplitFields(std::string_view Text, std::string_view Separators = ",");

std::string JoinFields(const TFields& Fields);

/// Removes one enclosing pair of single quotes, inside which a doubled quote stands for one.
/// A text that does not start with a quote is returned as it is.
std::string Unquote(std::string_view Text);

} // namespace quadrell
