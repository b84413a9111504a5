/*
 * Converts text with iconv, opening a converter for each call and closing it on the way out. The
 * code page 932 functions are thin wrappers around Decode and Encode, which share one template for
 * both directions.
 */
#include "text/posix/Iconv.h"

#include "text/Cp932.h"

#include <iconv.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace quadrell {
namespace {

// Text is taken by value because bad characters are overwritten in it.
template <class TOut, class TIn>
std::basic_string<TOut> Convert(const char* To, const char* From, std::basic_string<TIn> Text) {
    iconv_t Opened = iconv_open(To, From);
    if (reinterpret_cast<std::intptr_t>(Opened) == -1)
        throw std::runtime_error("iconv lacks an encoding");
    const std::unique_ptr<void, int (*)(iconv_t)> Converter(Opened, iconv_close);

    // The loop below takes each failure for a bad character, so the output needs its full room
    // from the start.
    std::basic_string<TOut> Result(Text.size() * 4, TOut{});
    char* In = reinterpret_cast<char*>(Text.data());
    char* Out = reinterpret_cast<char*>(Result.data());
    std::size_t InLeft = Text.size() * sizeof(TIn);
    std::size_t OutLeft = Result.size() * sizeof(TOut);
    while (iconv(Converter.get(), &In, &InLeft, &Out, &OutLeft) == static_cast<std::size_t>(-1))
        Text[Text.size() - InLeft / sizeof(TIn)] = '?';
    Result.resize(Result.size() - OutLeft / sizeof(TOut));
    return Result;
}

} // namespace

std::wstring Decode(const char* Encoding, std::string_view Text) {
    return Convert<wchar_t>("WCHAR_T", Encoding, std::string(Text));
}

std::string Encode(const char* Encoding, std::wstring_view Text) {
    return Convert<char>(Encoding, "WCHAR_T", std::wstring(Text));
}

std::wstring FromCp932(std::string_view Text) {
    return Decode("CP932", Text);
}

std::string ToCp932(std::wstring_view Text) {
    return Encode("CP932", Text);
}

} // namespace quadrell
