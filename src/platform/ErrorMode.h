#pragma once

namespace quadrell {

/// While it lives, the system shows no critical-error or open-file box.
class TQuietErrorMode {
public:
    TQuietErrorMode() : Previous(ExchangeErrorMode(FailCriticalErrors | NoOpenFileErrorBox)) {}
    TQuietErrorMode(const TQuietErrorMode&) = delete;
    TQuietErrorMode& operator=(const TQuietErrorMode&) = delete;
    ~TQuietErrorMode() { ExchangeErrorMode(Previous); }

private:
    static constexpr unsigned FailCriticalErrors = 0x0001;
    static constexpr unsigned NoOpenFileErrorBox = 0x8000;

    static unsigned ExchangeErrorMode(unsigned Mode);

    unsigned Previous;
};

} // namespace quadrell
