#pragma once

#include "ui/Desktop.h"

namespace quadrell::ui::win32 {

/// A desktop with real windows. OwnerWindow, unless it is 0, owns its dialogs.
/// When it ends, nothing of it is left in the process.
std::unique_ptr<TDesktop> MakeDesktop(std::uint32_t OwnerWindow);

} // namespace quadrell::ui::win32
