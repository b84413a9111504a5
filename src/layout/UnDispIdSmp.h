// The simple ID: a short form of the image identification, defined for each frame format in one INI file.
#pragma once

#include "platform/Path.h"
#include "ui/Font.h"

#include <array>

namespace quadrell {

constexpr int SimpleIdItemCount = 10;

struct TSimpleIdItem {
    std::int16_t ItemNo = 0; ///< 1 to 10; 0 marks an empty row
    std::int16_t X = 0;      ///< of the left edge if Align is 0, else of the right edge
    std::int16_t Y = 0;
    std::int16_t Align = 0;
    std::int16_t Line = 0;   ///< 0, 1, ... from the top, or -1, -2, ... from the bottom
    std::uint8_t Length = 0; ///< in characters; only carried, for the host
    std::uint8_t Visible = 0;

    friend bool operator==(const TSimpleIdItem&, const TSimpleIdItem&) = default;
};

/// The side of the square canvas on which a format's positions lie.
int GetCanvasSize(std::int32_t FormatCode);

/// The definition of one format, and the only code that reads or writes the file.
class TDispSimpleId {
public:
    explicit TDispSimpleId(int PixelsPerInch);

    ui::TFont Font;
    TPath FileName;
    std::int32_t FormatCode = 0; ///< of the section last loaded; 0 until one has been
    std::array<TSimpleIdItem, SimpleIdItemCount> SimpleIdItems{};

    /// Creates the file and its directory if they are missing. True when it exists afterwards.
    bool EnsureFile() const;
    /// Sets every default key, and keeps whatever else the file holds.
    static bool MakeDefaultFile(const TPath& Path);

    /// -1 stands for FormatCode. False, with nothing changed, when the file is missing or cannot be read.
    bool LoadFormat(std::int32_t Code);
    /// Loads the format unless it is the one loaded. True when it is loaded afterwards.
    bool SetFormat(std::int32_t Code);
    /// False without a file name. Throws TFileError, leaving the file as it was.
    bool SaveFormat() const;

    /// The item's key in the file. Empty for a number outside 1 to 10.
    static std::string GetItemName(int ItemNo);

private:
    int PixelsPerInch;
};

} // namespace quadrell
