#pragma once

#include <string>

namespace quadrell {

/// The built-in image-ID definition as it is stored: code page 932, lines ending in CR LF.
std::string GetDefaultDefinition();

} // namespace quadrell
