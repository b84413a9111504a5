// Where the host draws the overlay texts on an image of 512 x 512 pixels, for a font of the given metrics.
#pragma once

#include "layout/LayoutRecord.h"

namespace quadrell {

/// Writes X and Y of entries 0 to 37 and Width of entries 0 and 15, and nothing else.
void InitIdPosTable(TIdPosEntry* Table, std::int32_t LineHeight, std::int32_t CharWidth);

void InitWlPosTable(TOverlaySettings& Overlay, std::int32_t LineHeight, std::int32_t CharWidth);

void InitPositionTables(TOverlaySettings& Overlay, std::int32_t LineHeight, std::int32_t CharWidth);

} // namespace quadrell
