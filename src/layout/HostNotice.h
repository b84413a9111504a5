#pragma once

#include <string_view>

namespace quadrell {

/// Sends Text as a THostNotice to the host's main window, if there is one, and waits until it is handled.
void NotifyHost(std::wstring_view Text);

} // namespace quadrell
