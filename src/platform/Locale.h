#pragma once

#include <string>

namespace quadrell {

struct TSeparators {
    char Date = '/';
    char Decimal = '.';
};

struct TLocale {
    TSeparators Separators;
    std::wstring ShortDateFormat = L"yyyy/MM/dd";
};

/// The user's format settings.
TLocale GetUserLocale();

} // namespace quadrell
