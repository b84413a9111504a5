#pragma once

#include <cstdint>

namespace quadrell {

/// While it lives, floating-point exceptions are masked, precision is extended and rounding is to nearest,
/// whatever the host has set.
class TStandardFloatingPoint {
public:
    TStandardFloatingPoint();
    TStandardFloatingPoint(const TStandardFloatingPoint&) = delete;
    TStandardFloatingPoint& operator=(const TStandardFloatingPoint&) = delete;
    ~TStandardFloatingPoint();

private:
    std::uint16_t PreviousX87 = 0;
    std::uint32_t PreviousSse = 0;
};

} // namespace quadrell
