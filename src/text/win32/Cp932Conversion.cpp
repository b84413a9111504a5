/*
 * Converts between code page 932 and UTF-16 with the Windows API, sizing the buffer for the worst
 * case and then cutting it to the length returned.
 */
#include "text/Cp932.h"

#include <windows.h>

namespace quadrell {
namespace {

constexpr UINT CodePage = 932;

} // namespace

std::wstring FromCp932(std::string_view Text) {
    std::wstring Wide(Text.size(), L'\0');
    Wide.resize(MultiByteToWideChar(CodePage, 0, Text.data(), static_cast<int>(Text.size()), Wide.data(),
                                    static_cast<int>(Wide.size())));
    return Wide;
}

std::string ToCp932(std::wstring_view Text) {
    std::string Bytes(Text.size() * 2, '\0');
    // The flag yields the default character instead of a lookalike. Two bytes per wide character
    // are enough in this code page.
    Bytes.resize(WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, Text.data(), static_cast<int>(Text.size()),
                                     Bytes.data(), static_cast<int>(Bytes.size()), nullptr, nullptr));
    return Bytes;
}

} // namespace quadrell
