#pragma once

#include "platform/win32/Handle.h"

#include <string>

namespace quadrell::ui::win32 {

/// The hint of one window. Its own window is made when there is first something to show.
class TTooltip {
public:
    /// The hint for where the pointer now is in Target. It appears once the pointer rests.
    void Offer(HWND Target, const std::wstring& Hint);

private:
    TWindowHandle Window;
    std::wstring Text;
};

} // namespace quadrell::ui::win32
