// Fills the record's frame slots from the frame-table files or the built-in tables.
#pragma once

#include "layout/LayoutRecord.h"

namespace quadrell {

enum class TFrameTableResult {
    Loaded = 0,
    Builtin = 1,  ///< there is no frame-table file
    Unusable = 2, ///< there is one, but without a sound table for the format; no slot has changed
};

TFrameTableResult LoadFrameTable(std::int32_t Matrix, std::int32_t FormatCode, std::int32_t LayoutNo,
                                 TLayoutRecord& Rec);

void ApplyBuiltinFrameTable(std::int32_t Matrix, std::int32_t FormatCode, TLayoutRecord& Rec);

/// False, with the record untouched, for a number outside 1 to 9.
bool ChgFrameFormat(TLayoutRecord& Rec, std::int32_t Matrix, std::int32_t FormatNo);

} // namespace quadrell
