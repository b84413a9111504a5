#pragma once

#include "quadrell/quadrell.h"

#include <windows.h>

#include <chrono>
#include <functional>

namespace quadrell::bench {

using TClock = std::chrono::steady_clock;
using TSeconds = std::chrono::duration<double>;

/// Does the work once and says how long it took.
using TRound = std::function<TSeconds()>;

/// A round for work that is too short to be timed alone.
TRound Repeat(int Times, std::function<void()> Work);

/// Runs the two in turns, and prints the ratio of their medians.
void Compare(const char* Title, double Goal, const TRound& Ours, const TRound& Reference);
void ReportSize(const char* Title, double GoalInMegabytes, double Bytes);

template <class TFunction>
TFunction& GetExport(const char* Name) {
    return *reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(L"Quadrell"), Name)));
}

void MeasureDialog(TLayoutRecord& Rec);
void MeasureFiles(TLayoutRecord& Rec);

} // namespace quadrell::bench
