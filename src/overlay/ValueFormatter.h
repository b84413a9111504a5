// Turns an item's value in an image-ID block into its display text.
#pragma once

#include "overlay/IdData.h"
#include "overlay/ImageIdBlock.h"
#include "platform/Locale.h"

#include <span>
#include <stdexcept>

namespace quadrell {

enum TDateOrder { doUnknown = -1, doYMD, doMDY, doDMY };

constexpr std::size_t MaxScanTypes = 20;

struct TScanTypeEntry {
    static constexpr std::size_t CodeSize = 4;
    static constexpr std::size_t TextSize = 16;

    std::string Code;
    std::string ScanText;
    std::string OptionText;
};

struct TFormatSettings {
    TDateOrder DateOrder = doYMD;
    std::span<const TScanTypeEntry> ScanTypes{};
    TSeparators Separators{};
};

/// A format needed a float and the block holds none. No default is shown in its place.
class TConversionError : public std::runtime_error {
public:
    TConversionError() : std::runtime_error("the value is not a usable float") {}
};

/// Empty without a block, for a value outside it, and for an unknown type or format. Throws TConversionError.
std::string FormatIdValue(const TIdData& IdData, const TImageIdBlock* Block, const TFormatSettings& Settings);

/// By the first of "y", "M" and "d" in a short date format such as "yyyy/MM/dd".
TDateOrder GetDateOrder(std::wstring_view ShortDateFormat);

} // namespace quadrell
