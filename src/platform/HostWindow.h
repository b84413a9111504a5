#pragma once

#include <cstdint>
#include <string>

namespace quadrell {

/// Sends a message to this process's top-level window with that title, and waits until it is handled.
/// Does nothing when there is no such window.
void SendToHostWindow(const std::wstring& Title, unsigned Message, std::uintptr_t WParam, const void* LParam);

} // namespace quadrell
