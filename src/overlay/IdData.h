// An overlay item as its line in a definition describes it.
#pragma once

#include "ui/Font.h"

#include <cstdint>
#include <string>

namespace quadrell {

enum TDataType : std::int32_t { dtText = 1, dtBoolean, dtByte, dtSmallInt, dtInteger, dtLongInt, dtSingle, dtDouble };

enum TValueFormat : std::int32_t {
    vfText = 1,
    vfNumber = 2,
    vfNumber2 = 3,
    vfTrimNumber = 4,
    vfDate = 5,
    vfEraDate = 6,
    vfAge = 7,
    vfTime = 8,
    vfStopwatch = 9,
    vfTrimText = 10,
    vfTrimRight = 11,
    vfCompositeCode = 12,
    vfSeriesNo = 13,
    vfImageNo = 14,
    vfScanMode = 15,
    vfFilterCode = 16,
    vfScanTime = 17,
    vfSignedDecimal = 18,
    vfSliceThickness = 19,
    vfVolumeDecimal = 20,
    vfEdgeEnhance = 22,
    vfSideMark = 23,
    vfSingleDigit = 25,
    vfMatrix = 26,
    vfNonNegative = 28,
    vfSystemType = 29,
    vfSliceRange = 30,
    vfMagnification = 31,
    vfSliceRangePlain = 32,
    vfMatrixPair = 33,
    vfScanType = 34,
    vfOptionScan = 35,
    vfVolumeScanIndex = 36,
    vfFilterNo = 37,
    vfLabelOnly = 38,
    vfPositiveNumber = 39,
    vfLevelCode = 40,
    vfReconType = 41,
    vfCardiac = 42,
    vfHeartRate = 43,
    vfBowTie = 44,
    vfBowTieService = 45,
    vfFilterLevel = 46,
};

/// Item numbers with rules of their own.
constexpr std::int32_t ItemTablePosition = 28;
constexpr std::int32_t ItemScanTime = 38;
constexpr std::int32_t ItemWeight = 141;
constexpr std::int32_t ItemSdValue = 315;
constexpr std::int32_t ItemWindowWidth = 605;
constexpr std::int32_t ItemWindowLevel = 606;

struct TIdData {
    std::string Section{};
    std::string Name{};
    std::string Value{};    ///< the line as loaded
    std::string DispText{}; ///< the formatted value, or the name where there is none

    std::int32_t ItemNo = 0;
    std::int32_t Offset = 0;
    std::int32_t Length = 0;
    std::int32_t DataType = 0;
    std::int32_t ValueFormat = 0;
    std::int32_t PosCode = 0;
    std::string Prefix{};
    std::string Suffix{};
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    std::int32_t Alignment = 0;
    bool AutoSize = false;
    std::int32_t GroupNo = 0;
    ui::TFont Font{};
    bool Visible = false; ///< as the file has it, whatever the user has done since
};

} // namespace quadrell
