// The names and field positions of an image-ID definition file.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quadrell {

constexpr std::string_view UserSection = "UserInformation";
constexpr std::string_view FontSection = "Def_Font";
constexpr std::string_view ScanTypeSection = "Def_ScanType";
constexpr std::string_view SampleImageSection = "SampleImage";
constexpr std::string_view CombinationSection = "CT_CombiInfo";

/// By image type.
constexpr std::array<std::string_view, 2> PagesSections{"CT_Pages", "Scano_Pages"};
constexpr std::array<std::string_view, 2> GroupsSections{"CT_Groups", "Scano_Groups"};

/// Keys of [UserInformation]. FileKey names the definition that the file derives from.
constexpr std::string_view FileKey = "File";
constexpr std::string_view NameKey = "Name";
constexpr std::string_view CommentKey = "Cmnt";
constexpr std::string_view VersionKey = "Version";

constexpr std::string_view UsesFileVersion = "V1.93";

/// Stands for an empty prefix, suffix or font name, since the splitter drops empty fields.
constexpr std::string_view EmptyField = "#0";

constexpr std::string_view ExpandEmptyField(std::string_view Field) {
    return Field == EmptyField ? std::string_view{} : Field;
}

enum TPageField : std::size_t { pfItemSection, pfItemCount, pfVisible, PageFieldCount };

enum TItemField : std::size_t {
    ifItemNo,
    ifOffset,
    ifLength,
    ifDataType,
    ifValueFormat,
    ifPosCode,
    ifPrefix,
    ifSuffix,
    ifTop,
    ifLeft,
    ifHeight,
    ifWidth,
    ifAlignment,
    ifAutoSize,
    ifGroupNo,
    ifFontName,
    ifFontSize,
    ifFontStyle,
    ifVisible,
    ItemFieldCount
};

} // namespace quadrell
