// The value formats of text items.
#pragma once

#include "overlay/ValueFormatter.h"

namespace quadrell {

/// An item's text, with all that a format may consult besides.
struct TTextValue {
    std::string_view Text;
    std::int32_t ItemNo;
    const TImageIdBlock& Block;
    const TFormatSettings& Settings;
};

std::string FormatTextValue(std::int32_t ValueFormat, const TTextValue& Value);

} // namespace quadrell
