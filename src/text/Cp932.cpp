/*
 * Trims, cuts, searches and upper-cases text in code page 932, where a character takes one or two
 * bytes. A second byte can equal an ASCII letter or a backslash, so a search or cut by character
 * walks from the start with GetCharLength. Trimming need not, as blanks and control codes are
 * never second bytes.
 */
#include "text/Cp932.h"

#include <algorithm>

namespace quadrell {
namespace {

bool IsLeadByte(unsigned char Byte) {
    return (Byte >= 0x81 && Byte <= 0x9F) || (Byte >= 0xE0 && Byte <= 0xFC);
}

bool IsTrailByte(unsigned char Byte) {
    return Byte >= 0x40 && Byte <= 0xFC && Byte != 0x7F;
}

bool IsBlankOrControl(unsigned char Byte) {
    return Byte <= ' ';
}

std::size_t GetCharLength(std::string_view Text, std::size_t At) {
    // A lead byte without a valid trail byte counts as one character, so a walk through damaged
    // text still moves on.
    return IsLeadByte(Text[At]) && At + 1 < Text.size() && IsTrailByte(Text[At + 1]) ? 2 : 1;
}

template <class TChar>
TChar ToUpperAscii(TChar Char) {
    return Char >= 'a' && Char <= 'z' ? static_cast<TChar>(Char - 'a' + 'A') : Char;
}

} // namespace

std::string_view Trim(std::string_view Text) {
    while (!Text.empty() && IsBlankOrControl(Text.front()))
        Text.remove_prefix(1);
    return TrimRight(Text);
}

std::string_view TrimRight(std::string_view Text) {
    while (!Text.empty() && IsBlankOrControl(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

std::string_view SkipBlanks(std::string_view Text) {
    // Text of blanks alone gives npos, which min turns into an empty result.
    return Text.substr(std::min(Text.find_first_not_of(' '), Text.size()));
}

std::string_view TrimBlanks(std::string_view Text) {
    return SkipBlanks(Text.substr(0, Text.find_last_not_of(' ') + 1));
}

std::string ToUpper(std::string_view Text) {
    std::string Upper(Text);
    // Only first bytes are changed: in the pair 83 61 the 61 is no letter 'a'.
    for (std::size_t At = 0; At < Upper.size(); At += GetCharLength(Text, At))
        Upper[At] = ToUpperAscii(Upper[At]);
    return Upper;
}

std::wstring ToUpper(std::wstring_view Text) {
    std::wstring Upper(Text);
    for (wchar_t& Char : Upper)
        Char = ToUpperAscii(Char);
    return Upper;
}

std::string_view CutToBytes(std::string_view Text, std::size_t MaxBytes) {
    std::size_t End = 0;
    // A pair that would straddle the limit is left out whole.
    while (End < Text.size() && End + GetCharLength(Text, End) <= MaxBytes)
        End += GetCharLength(Text, End);
    return Text.substr(0, End);
}

std::string_view DropLastChar(std::string_view Text) {
    // One byte too few for all of Text, so exactly the last character goes, be it one byte or two.
    return Text.empty() ? Text : CutToBytes(Text, Text.size() - 1);
}

bool EndsWithChar(std::string_view Text, char Last) {
    // For the pair 83 5C, DropLastChar leaves 0 bytes instead of 1, so its 5C does not pass for a
    // backslash.
    return Text.ends_with(Last) && DropLastChar(Text).size() == Text.size() - 1;
}

bool ContainsText(std::string_view Text, std::string_view Wanted) {
    for (std::size_t At = 0; At < Text.size(); At += GetCharLength(Text, At))
        if (Text.substr(At).starts_with(Wanted))
            return true;
    return false;
}

} // namespace quadrell
