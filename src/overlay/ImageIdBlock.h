// The identification header of an image, and the fields of it that formats read whatever an item's offset is.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace quadrell {

constexpr std::size_t ImageIdBlockSize = 4096;
using TImageIdBlock = std::array<char, ImageIdBlockSize>;

/// Lies wholly inside the block.
struct TBlockField {
    std::size_t Offset;
    std::size_t Size;
};

namespace field {

constexpr TBlockField ScanType{56, 4};
constexpr TBlockField CompositeHead{68, 4};
constexpr TBlockField CompositeLetter{72, 1};
constexpr TBlockField CompositeTail{73, ImageIdBlockSize - 73};
constexpr TBlockField BirthEra{196, 2};
constexpr TBlockField StopwatchFlag{228, 1};
constexpr TBlockField VolumeScanIndex{298, 6};
constexpr TBlockField SideMark{306, 2};
constexpr TBlockField OrientMarks{308, 4};
constexpr TBlockField FilterNo{340, 2};
constexpr TBlockField FilterLetter{342, 2};
constexpr TBlockField FilterSuffix{344, 2};
constexpr TBlockField SeriesNo{594, 12};
constexpr TBlockField ImageNo{618, 12};
constexpr TBlockField MatrixX{742, 2};
constexpr TBlockField MatrixY{744, 2};
constexpr TBlockField AnaScanType{776, 4};
constexpr TBlockField TablePosition{2308, 12};
constexpr TBlockField VolumeTableIndex{2998, 8};
constexpr TBlockField EcMode{3910, 2};
constexpr TBlockField EcFilterNo{3922, 2};
constexpr TBlockField EcFilterSuffix{3924, 2};
constexpr TBlockField EcFilterLevel{3926, 2};

} // namespace field

inline std::string_view ReadBytes(const TImageIdBlock& Block, TBlockField Field) {
    return std::string_view(Block.data(), Block.size()).substr(Field.Offset, Field.Size);
}

/// The bytes before the first NUL. Blanks are part of the text.
inline std::string_view ReadText(const TImageIdBlock& Block, TBlockField Field) {
    const std::string_view Bytes = ReadBytes(Block, Field);
    return Bytes.substr(0, Bytes.find('\0'));
}

template <class TValue>
TValue ReadBinary(const TImageIdBlock& Block, TBlockField Field) {
    TValue Value{};
    const std::string_view Bytes = ReadBytes(Block, Field);
    std::memcpy(&Value, Bytes.data(), std::min(sizeof Value, Bytes.size()));
    return Value;
}

} // namespace quadrell
