/*
 * Runs the benchmarks and prints each result beside its goal; a missed goal does not fail the run.
 * The files are set up first, because the measurements read them: the samples, then a layout file
 * made from the filled record with the image ID switched on.
 */
#include "Bench.h"
#include "Samples.h"
#include "support/Records.h"
#include "support/Scratch.h"

#include <algorithm>
#include <cstdio>

namespace quadrell::bench {
namespace {

constexpr int Rounds = 21;

// With 21 rounds this is the eleventh smallest time, so a few disturbed rounds do not count. Times
// must not be empty.
double GetMedian(std::vector<TSeconds> Times) {
    std::ranges::sort(Times);
    return Times[Times.size() / 2].count();
}

} // namespace

// The round gives the average time of one run, so Times must be above 0.
TRound Repeat(int Times, std::function<void()> Work) {
    return [Times, Work = std::move(Work)] {
        const auto Start = TClock::now();
        for (int Time = 0; Time < Times; ++Time)
            Work();
        return TSeconds(TClock::now() - Start) / Times;
    };
}

void Compare(const char* Title, double Goal, const TRound& Ours, const TRound& Reference) {
    std::vector<TSeconds> OurTimes;
    std::vector<TSeconds> ReferenceTimes;
    // Taking turns spreads a slow spell of the machine over both sides.
    for (int Round = 0; Round < Rounds; ++Round) {
        OurTimes.push_back(Ours());
        ReferenceTimes.push_back(Reference());
    }
    const double Our = GetMedian(OurTimes);
    const double Their = GetMedian(ReferenceTimes);
    std::printf("%-56s %7.2f times (goal %3g)   %.3f ms : %.3f ms\n", Title, Our / Their, Goal, Our * 1e3, Their * 1e3);
}

void ReportSize(const char* Title, double GoalInMegabytes, double Bytes) {
    std::printf("%-56s %7.2f MB    (goal %3g)\n", Title, Bytes / 1e6, GoalInMegabytes);
}

} // namespace quadrell::bench

/// Runs in build/win64.
int main() {
    using namespace quadrell;
    bench::ReportSize("The 32-bit DLL", 2, std::filesystem::file_size("../win32/Quadrell.dll"));
    bench::ReportSize("The 64-bit DLL", 2, std::filesystem::file_size("../win64/Quadrell.dll"));

    const test::TScratch Scratch;
    samples::Install();
    TLayoutRecord Rec{};
    bench::GetExport<TGetCurrentOrder>("GetCurrentOrder")(&Rec, 512, 12, 6);
    Rec.Settings.DispImageId = 1;
    test::PutFile(test::LayoutPath, test::GetStoredPart(Rec));

    bench::MeasureDialog(Rec);
    bench::MeasureFiles(Rec);
}
