#pragma once

#include <windows.h>

namespace quadrell {

/// The library's own module, which holds its manifest and owns its window class.
HINSTANCE GetOwnModule();

} // namespace quadrell
