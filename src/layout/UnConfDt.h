// The frame formats and their built-in frame tables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quadrell {

/// Rows times ten plus columns, in the order in which ChgFrameFormat numbers them from 1.
constexpr std::array<std::int32_t, 9> FormatCodes{11, 21, 12, 22, 32, 23, 33, 44, 55};
constexpr std::int32_t SingleFrameCode = 11;
constexpr std::int32_t DefaultFormatCode = 22;

/// This matrix has tables of its own; every other one uses those for 512.
constexpr std::int32_t LargeMatrix = 1024;

/// The keys of a frame-table file.
constexpr std::string_view HeaderKey = "Header";
constexpr std::string_view ItemKey = "Item";

struct TFrameTableEntry {
    std::int32_t SrcCenterX, SrcCenterY, SrcWidth, SrcHeight;
    std::int32_t DstLeft, DstTop, DstWidth, DstHeight;
};

using TFrameTable = std::vector<TFrameTableEntry>;

/// An unknown code gets the table of 25 frames.
TFrameTable GetBuiltinFrameTable(std::int32_t Matrix, std::int32_t FormatCode);

} // namespace quadrell
