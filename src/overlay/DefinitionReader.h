// Reads the sections and lines of a definition into plain data. A malformed line gives none.
#pragma once

#include "overlay/ValueFormatter.h"
#include "text/IniFile.h"

namespace quadrell {

struct TGroupData {
    std::optional<std::int32_t> Key; ///< none, and so no item's group, when the line's key is no number
    std::vector<std::int32_t> Members;
};

struct TPageData {
    std::string Caption;
    std::string Value; ///< the line as read, which the save writes back
    std::string ItemSection;
    bool Visible = false;
};

/// The values of [Def_Font] count by position, not by key. An unknown style code gives PreviousStyle.
std::optional<ui::TFont> ReadDefaultFont(const TIniFile& Ini, std::uint8_t PreviousStyle, int PixelsPerInch);

/// None when the definition has no such section.
std::optional<std::vector<TScanTypeEntry>> ReadScanTypeTable(const TIniFile& Ini);

std::optional<TGroupData> ParseGroupLine(std::string_view Key, std::string_view Value);
std::optional<TPageData> ParsePageLine(std::string_view Caption, std::string_view Value);

/// Fills IdData from its Value, all but DispText.
bool ParseItemLine(TIdData& IdData, const ui::TFont& DefaultFont, int PixelsPerInch);

} // namespace quadrell
