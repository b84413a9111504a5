/*
 * Reads the user's date and decimal settings from Windows, with the defaults of TSeparators for
 * separators that do not fit.
 */
#include "platform/Locale.h"

#include <windows.h>

#include <array>

namespace quadrell {
namespace {

std::wstring ReadSetting(LCTYPE Setting) {
    // Zeroed, so that it reads as an empty string if the call writes nothing.
    std::array<wchar_t, 128> Buffer{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, Setting, Buffer.data(), Buffer.size());
    return Buffer.data();
}

/// A separator has to be one byte in code page 932.
char ReadSeparator(LCTYPE Setting, char Fallback) {
    const std::wstring Text = ReadSetting(Setting);
    // Only the first character counts, so ". " gives '.'.
    return !Text.empty() && Text.front() < 0x80 ? static_cast<char>(Text.front()) : Fallback;
}

} // namespace

TLocale GetUserLocale() {
    const TSeparators Fallback;
    return {{ReadSeparator(LOCALE_SDATE, Fallback.Date), ReadSeparator(LOCALE_SDECIMAL, Fallback.Decimal)},
            ReadSetting(LOCALE_SSHORTDATE)};
}

} // namespace quadrell
