// The layout file is a raw image of the record's stored part. Both operations send the host a notice on failure.
#pragma once

#include "layout/LayoutRecord.h"

namespace quadrell {

/// A file that is too short fails, and its bytes stay in the record.
bool ReadLayoutFile(TLayoutRecord& Rec);

void WriteLayoutFile(const TLayoutRecord& Rec);

} // namespace quadrell
