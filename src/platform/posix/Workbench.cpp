/*
 * Answers for Windows in the native build from one shared TWorkbench, which is made on first use.
 */
#include "platform/posix/Workbench.h"

#include "platform/ErrorMode.h"
#include "platform/HostWindow.h"

#include <utility>

namespace quadrell {

TWorkbench& GetWorkbench() {
    static TWorkbench Workbench;
    return Workbench;
}

TLocale GetUserLocale() {
    return GetWorkbench().Locale;
}

unsigned TQuietErrorMode::ExchangeErrorMode(unsigned Mode) {
    return std::exchange(GetWorkbench().ErrorMode, Mode);
}

void SendToHostWindow(const std::wstring&, unsigned, std::uintptr_t, const void* LParam) {
    // Calling an empty std::function would throw, so without a handler the message is dropped.
    if (GetWorkbench().HostWindow)
        GetWorkbench().HostWindow(LParam);
}

} // namespace quadrell
