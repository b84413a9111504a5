#pragma once

#include "platform/Locale.h"

#include <functional>

namespace quadrell {

/// What Windows would provide, for the native build's tests to set and look at.
struct TWorkbench {
    TLocale Locale;
    unsigned ErrorMode = 0;
    std::function<void(const void* LParam)> HostWindow;
};

TWorkbench& GetWorkbench();

} // namespace quadrell
