#pragma once

#include "quadrell/record.h"

#include <array>
#include <cstring>
#include <string>

namespace quadrell::test {

/// Normal mode, with a byte in every place that the library has no reason to write.
inline TLayoutRecord MakePatternRecord() {
    TLayoutRecord Rec;
    std::memset(&Rec, 0x5A, sizeof Rec);
    return Rec;
}

template <class TBlock>
std::string GetBytes(const TBlock& Block) {
    return {reinterpret_cast<const char*>(&Block), sizeof Block};
}

inline std::string GetStoredPart(const TLayoutRecord& Rec) {
    return GetBytes(Rec).substr(0, QUADRELL_STORED_SIZE);
}

using TFrameRect = std::array<int, 4>;

inline TFrameRect GetFrame(const TLayoutRecord& Rec, int Index) {
    const TFrameSlot& Slot = Rec.Frames[Index];
    return {Slot.Left, Slot.Top, Slot.Width, Slot.Height};
}

using TDrawOrder = std::array<std::int16_t, QUADRELL_DRAW_ITEMS>;

inline TDrawOrder GetDrawOrder(const TLayoutRecord& Rec) {
    TDrawOrder Order;
    std::memcpy(Order.data(), Rec.Overlay.DrawOrder, sizeof Order);
    return Order;
}

inline void SetDrawOrder(TLayoutRecord& Rec, const TDrawOrder& Order) {
    std::memcpy(Rec.Overlay.DrawOrder, Order.data(), sizeof Order);
}

} // namespace quadrell::test
