#pragma once

#include <string>
#include <string_view>

namespace quadrell {

/// Between wide text and an encoding that iconv knows. What cannot be converted becomes "?".
std::wstring Decode(const char* Encoding, std::string_view Text);
std::string Encode(const char* Encoding, std::wstring_view Text);

} // namespace quadrell
