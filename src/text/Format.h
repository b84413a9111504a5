#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quadrell {

/// Puts the arguments, in order, in place of each "%d" or "%s" of Pattern.
std::wstring Format(std::wstring_view Pattern, std::initializer_list<std::wstring_view> Arguments);

} // namespace quadrell
