#pragma once

#include "layout/LayoutRecord.h"

namespace quadrell {

/// Fills the record from the layout file or, after a notice, with the default layout.
/// In normal mode it also makes sure of the image-ID definition files.
void GetCurrentOrder(TLayoutRecord& Rec, std::int32_t Matrix, std::int32_t LineHeight, std::int32_t CharWidth);

} // namespace quadrell
