/*
 * Swaps the process's error mode, once the build has confirmed that the flags match Windows' own.
 */
#include "platform/ErrorMode.h"

#include <windows.h>

namespace quadrell {

unsigned TQuietErrorMode::ExchangeErrorMode(unsigned Mode) {
    static_assert(FailCriticalErrors == SEM_FAILCRITICALERRORS && NoOpenFileErrorBox == SEM_NOOPENFILEERRORBOX);
    return SetErrorMode(Mode);
}

} // namespace quadrell
