// The meaning of the host's record. Its types are those of the public header, so that they exist once.
// The record may lie at any address: read and assign its fields, but bind no reference to one.
#pragma once

#include "quadrell/record.h"

#include <cstdint>

namespace quadrell {

enum TImageAreaPos : std::int16_t { apLeft, apCenter, apRight };
enum TScrollBarMode : std::int16_t { sbNotSet, sbHidden, sbBeside, sbOver };
enum TDrawItem : std::int16_t { diImageId = 1, diLevelWidth, diGrayScale, diRefScano, diMeasurements, di50mmScale };

/// Entries of IdPosTable.
constexpr int ServiceInformationEntry = 16;
constexpr int SideMarkEntry = 22;
constexpr int FirstOrientationEntry = 34;
constexpr int LastOrientationEntry = 37;

constexpr std::int32_t DefaultScanoMatrix = 128;

bool IsLayoutOnly(const TLayoutRecord& Rec);
bool IsNarrow(const TLayoutRecord& Rec);

/// Sets Rows, Columns and FrameCount from a format code.
void SetFrameFormat(TLayoutRecord& Rec, std::int32_t FormatCode);

} // namespace quadrell
