// Stored text is code page 932 in a std::string; text for the screen and paths are std::wstring.
// The second byte of a character can look like ASCII, so anything that walks stored text belongs here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quadrell {

/// Never fails: what has no counterpart becomes a replacement character.
std::wstring FromCp932(std::string_view Text);
std::string ToCp932(std::wstring_view Text);

/// Removes blanks and control characters (codes 0 to 32).
std::string_view Trim(std::string_view Text);
std::string_view TrimRight(std::string_view Text);

/// Removes blanks only.
std::string_view SkipBlanks(std::string_view Text);
std::string_view TrimBlanks(std::string_view Text);

/// Maps "a" to "z" and leaves every other character alone.
std::string ToUpper(std::string_view Text);
std::wstring ToUpper(std::wstring_view Text);

/// The longest run of whole characters at the start that fits into MaxBytes.
std::string_view CutToBytes(std::string_view Text, std::size_t MaxBytes);
std::string_view DropLastChar(std::string_view Text);

/// Both match whole characters only.
bool EndsWithChar(std::string_view Text, char Last);
bool ContainsText(std::string_view Text, std::string_view Wanted);

constexpr bool IsDigit(char Char) {
    return Char >= '0' && Char <= '9';
}

} // namespace quadrell
