#pragma once

#include "layout/LayoutRecord.h"

namespace quadrell {

/// Runs the settings dialog on the current desktop. True when the user closed it with OK, even if a file
/// could then not be written. The dialog is gone when this returns or throws.
bool SetFrameLayout(TLayoutRecord& Rec, std::int32_t Matrix, std::int32_t LineHeight, std::int32_t CharWidth);

} // namespace quadrell
