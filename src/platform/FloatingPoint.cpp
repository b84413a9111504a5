// Neither <cfenv> nor _controlfp reaches the x87 precision in every build, so the registers are set directly.
#include "platform/FloatingPoint.h"

namespace quadrell {
namespace {

constexpr std::uint16_t StandardX87 = 0x037F;
constexpr std::uint32_t StandardSse = 0x1F80;

void LoadControlWords(std::uint16_t X87, std::uint32_t Sse) {
    // A flag left pending would trap as soon as its exception is unmasked.
    asm volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(X87), "m"(Sse) : "memory");
}

} // namespace

TStandardFloatingPoint::TStandardFloatingPoint() {
    asm volatile("fnstcw %0; stmxcsr %1" : "=m"(PreviousX87), "=m"(PreviousSse));
    LoadControlWords(StandardX87, StandardSse);
}

TStandardFloatingPoint::~TStandardFloatingPoint() {
    LoadControlWords(PreviousX87, PreviousSse);
}

} // namespace quadrell
