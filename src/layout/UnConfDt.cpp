#include "layout/UnConfDt.h"

#include <algorithm>

namespace quadrell {
namespace {

struct TFrameGrid {
    std::int32_t FormatCode;
    std::int32_t Side;
    std::array<std::int32_t, 5> Lefts;
    std::array<std::int32_t, 5> Tops;
    bool ByColumn = false;
};

using TMatrixClass = std::array<TFrameGrid, FormatCodes.size()>;

constexpr std::array<TMatrixClass, 2> BuiltinFrameTables{{
    {{
        {11, 1024, {0}, {0}},
        {21, 512, {256}, {0, 512}},
        {12, 512, {0, 512}, {256}},
        {22, 512, {0, 512}, {0, 512}},
        {32, 340, {114, 568}, {2, 342, 682}},
        {23, 340, {2, 342, 682}, {114, 568}},
        {33, 340, {2, 342, 682}, {2, 342, 682}},
        {44, 256, {0, 256, 512, 768}, {0, 256, 512, 768}},
        {55, 204, {1, 205, 409, 613, 817}, {1, 205, 409, 613, 817}},
    }},
    {{
        {11, 512, {0}, {0}},
        {21, 256, {128}, {0, 256}},
        {12, 256, {0, 256}, {128}},
        {22, 256, {0, 256}, {0, 256}},
        {32, 170, {57, 284}, {1, 171, 341}, true}, // the only one by column; hosts may rely on it
        {23, 170, {1, 171, 341}, {57, 284}},
        {33, 170, {1, 171, 341}, {1, 171, 341}},
        {44, 128, {0, 128, 256, 384}, {0, 128, 256, 384}},
        {55, 102, {1, 103, 205, 307, 409}, {1, 103, 205, 307, 409}},
    }},
}};

} // namespace

TFrameTable GetBuiltinFrameTable(std::int32_t Matrix, std::int32_t FormatCode) {
    const TMatrixClass& Grids = BuiltinFrameTables[Matrix == LargeMatrix ? 0 : 1];
    const auto* Found = std::ranges::find(Grids, FormatCode, &TFrameGrid::FormatCode);
    const TFrameGrid& Grid = Found != Grids.end() ? *Found : Grids.back();
    const int Rows = Grid.FormatCode / 10;
    const int Columns = Grid.FormatCode % 10;

    TFrameTable Table;
    for (int Frame = 0; Frame < Rows * Columns; ++Frame) {
        const int Column = Grid.ByColumn ? Frame / Rows : Frame % Columns;
        const int Row = Grid.ByColumn ? Frame % Rows : Frame / Columns;
        Table.push_back({256, 256, 512, 512, Grid.Lefts[Column], Grid.Tops[Row], Grid.Side, Grid.Side});
    }
    return Table;
}

} // namespace quadrell
