#include "layout/UnImgIdPos.h"

#include "text/Numbers.h"

#include <array>

namespace quadrell {
namespace {

constexpr std::int64_t Edge = 511; // the last pixel

struct TPlace {
    std::int64_t X;
    std::int64_t Y;
    bool ReachesEdge = false; ///< has a width, which runs from X to the right edge
};

/// For lines L pixels high and characters W pixels wide. Entry n is the place of position codes n00 to n99.
std::array<TPlace, LastOrientationEntry + 1> GetPlaces(std::int64_t L, std::int64_t W) {
    const std::int64_t MiddleX = Low32(Edge - W) / 2;
    const std::int64_t MiddleY = Low32(Edge - L) / 2;
    return {{
        {Edge - 26 * W, Edge - L, true}, //  0 hospital
        {1, L},                          //  1 patient name
        {27 * W + 1, 0},                 //  2 birth date, sex, age
        {Edge - 12 * W, L},              //  3 time
        {Edge - 12 * W, 2 * L},          //  4 stopwatch
        {1, 2 * L},                      //  5 slice thickness, scan time
        {1, 8 * L},                      //  6 tube voltage
        {1, 9 * L},                      //  7 tube current
        {1, 5 * L},                      //  8 field of view, bow tie
        {1, 4 * L},                      //  9 gantry angle
        {1, 6 * L},                      // 10 filter
        {Edge - 12 * W, Edge - 3 * L},   // 11 matrix
        {1, 7 * L},                      // 12 patient set-up and posture
        {1, Edge - 2 * L},               // 13 study comment
        {1, Edge - L},                   // 14 patient comment
        {Edge - 6 * W, 4 * L, true},     // 15 system type
        {Edge - 5 * W, Edge - 12 * L},   // 16 service information
        {1, 4 * L},                      // 17 insertion direction, scan length
        {1, 3 * L},                      // 18 tube angle
        {1, 0},                          // 19 patient and slice number
        {Edge - 12 * W, 0},              // 20 date
        {9 * W, 5 * L},                  // 21 contrast agent
        {Edge - 13 * W, 5 * L},          // 22 left/right mark
        {Edge - 12 * W, Edge - 2 * L},   // 23 edge enhancement
        {1, Edge - 5 * L},               // 24 image comment, first line
        {1, Edge - 4 * L},               // 25 image comment, second line
        {1, Edge - 3 * L},               // 26 series comment
        {1, 3 * L},                      // 27 table position
        {1, 10 * L},                     // 28 scan type
        {14 * W + 1, 2 * L},             // 29 volume scan index
        {1, 5 * L},                      // 30 scanogram: filter
        {1, 6 * L},                      // 31 scanogram: patient set-up and posture
        {1, 7 * L},                      // 32 scanogram: tube voltage
        {1, 8 * L},                      // 33 scanogram: tube current
        {W + 1, MiddleY},                // 34 orientation mark, left
        {Edge - 2 * W, MiddleY},         // 35 right
        {MiddleX, L + 1},                // 36 top
        {MiddleX, Edge - 2 * L},         // 37 bottom
    }};
}

} // namespace

void InitIdPosTable(TIdPosEntry* Table, std::int32_t LineHeight, std::int32_t CharWidth) {
    for (const TPlace& Place : GetPlaces(LineHeight, CharWidth)) {
        TIdPosEntry& Entry = *Table++;
        Entry.X = Low16(Place.X);
        Entry.Y = Low16(Place.Y);
        if (Place.ReachesEdge)
            Entry.Width = Low16(Edge - Place.X);
    }
}

void InitWlPosTable(TOverlaySettings& Overlay, std::int32_t LineHeight, std::int32_t CharWidth) {
    const std::int32_t X = Low32(Edge - 5 * std::int64_t{CharWidth});
    Overlay.WlPosTable[0] = {X, Low32(6 * std::int64_t{LineHeight})};
    Overlay.WlPosTable[1] = {X, Low32(5 * std::int64_t{LineHeight})};
}

void InitPositionTables(TOverlaySettings& Overlay, std::int32_t LineHeight, std::int32_t CharWidth) {
    InitIdPosTable(Overlay.IdPosTable, LineHeight, CharWidth);
    InitWlPosTable(Overlay, LineHeight, CharWidth);
}

} // namespace quadrell
