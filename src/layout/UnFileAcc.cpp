/*
 * Fills the frame slots of a layout record from one section of an INI file, or from the built-in
 * table when that file is absent. LoadFrameTable picks the file and the section, TFileAcc parses
 * the section into a table, and ApplyFrameTable copies the table to the record. Parsing ends
 * before copying begins, so one bad entry leaves all slots as they were. ChgFrameFormat sets the
 * record's format first and then takes the same path for layout 0.
 */
#include "layout/UnFileAcc.h"

#include "layout/UnConfDt.h"
#include "platform/File.h"
#include "resources/Strings.h"
#include "text/Numbers.h"

#include <algorithm>

namespace quadrell {
namespace {

/// Reads the tables of a frame-table file. Unlike a definition's, their fields may be empty and know no quotes.
class TFileAcc {
public:
    // Gives up the whole table if the count or one entry is bad. The upper limit on the count
    // matters to ApplyFrameTable, which indexes the record's slots without a check of its own.
    static std::optional<TFrameTable> ReadTable(const TIniFile& Ini, std::string_view Section) {
        const auto Count = ReadDecimal(ReadCsvKey(Ini, Section, HeaderKey).front());
        if (!Count || *Count > QUADRELL_FRAME_SLOTS)
            return std::nullopt;

        TFrameTable Table;
        for (int Item = 1; Item <= *Count; ++Item) {
            const auto Entry = ParseFrameItem(ReadCsvKey(Ini, Section, std::string(ItemKey) + PadDecimal(Item, 2)));
            if (!Entry)
                return std::nullopt;
            Table.push_back(*Entry);
        }
        return Table;
    }

private:
    static constexpr std::size_t MaxFieldLength = 16;
    using TCsvFields = std::array<std::string, 8>;

    /// Further fields are ignored, and missing ones stay empty.
    static TCsvFields ReadCsvKey(const TIniFile& Ini, std::string_view Section, std::string_view Key) {
        const std::string Value = Ini.Read(Section, Key);
        std::string_view Rest = Value;
        TCsvFields Fields;
        for (std::string& Field : Fields) {
            const std::string_view Whole = Rest.substr(0, Rest.find(','));
            // Only the copy is cut. Rest moves on by the whole field, so an overlong one does not
            // shift those after it.
            Field = Whole.substr(0, MaxFieldLength);
            // The last field has no comma to skip, so the step is capped at what is left: for
            // "12,34" the first pass removes 3 characters and the second 2, after which the
            // remaining fields come out empty.
            Rest.remove_prefix(std::min(Whole.size() + 1, Rest.size()));
        }
        return Fields;
    }

    static std::optional<TFrameTableEntry> ParseFrameItem(const TCsvFields& Fields) {
        std::array<std::int32_t, 8> Numbers{};
        for (std::size_t Index = 0; Index < Numbers.size(); ++Index) {
            const auto Number = ReadDecimal(Fields[Index]);
            if (!Number)
                return std::nullopt;
            Numbers[Index] = *Number;
        }
        // The file gives a frame by its centre.
        const auto [SrcX, SrcY, SrcWidth, SrcHeight, CenterX, CenterY, Width, Height] = Numbers;
        // Centre 256 and width 101 give 256 - 50 = 206, since the division drops the half. The
        // subtraction is done in 64 bits because extreme numbers in the file could overflow 32.
        const std::int32_t Left = Low32(std::int64_t{CenterX} - Width / 2);
        const std::int32_t Top = Low32(std::int64_t{CenterY} - Height / 2);
        return TFrameTableEntry{SrcX, SrcY, SrcWidth, SrcHeight, Left, Top, Width, Height};
    }
};

// Slots past the end of the table keep their values.
void ApplyFrameTable(const TFrameTable& Table, TLayoutRecord& Rec) {
    for (std::size_t Index = 0; Index < Table.size(); ++Index) {
        const TFrameTableEntry& Entry = Table[Index];
        TFrameSlot& Slot = Rec.Frames[Index];
        Slot.Left = Entry.DstLeft;
        Slot.Top = Entry.DstTop;
        Slot.Width = Entry.DstWidth;
        Slot.Height = Entry.DstHeight;
        Slot.SrcCenterX = Entry.SrcCenterX;
        Slot.SrcCenterY = Entry.SrcCenterY;
        Slot.SrcWidth = Entry.SrcWidth;
        Slot.SrcHeight = Entry.SrcHeight;
    }
}

} // namespace

TFrameTableResult LoadFrameTable(std::int32_t Matrix, std::int32_t FormatCode, std::int32_t LayoutNo,
                                 TLayoutRecord& Rec) try {
    const auto Ini = LoadIniFile(TPath(Matrix == LargeMatrix ? strings::FrameTables1024 : strings::FrameTables512));
    if (!Ini) {
        ApplyBuiltinFrameTable(Matrix, FormatCode, Rec);
        return TFrameTableResult::Builtin;
    }
    // Layout 1 and format code 12 give the section Sap112.
    const auto Table = TFileAcc::ReadTable(*Ini, "Sap" + std::to_string(LayoutNo) + PadDecimal(FormatCode, 2));
    if (!Table)
        return TFrameTableResult::Unusable;
    ApplyFrameTable(*Table, Rec);
    return TFrameTableResult::Loaded;
} catch (const std::exception&) {
    return TFrameTableResult::Unusable;
}

void ApplyBuiltinFrameTable(std::int32_t Matrix, std::int32_t FormatCode, TLayoutRecord& Rec) {
    ApplyFrameTable(GetBuiltinFrameTable(Matrix, FormatCode), Rec);
}

// True says that the number was valid, not that a table was loaded from a file.
bool ChgFrameFormat(TLayoutRecord& Rec, std::int32_t Matrix, std::int32_t FormatNo) {
    if (FormatNo < 1 || FormatNo > std::ssize(FormatCodes))
        return false;
    const std::int32_t FormatCode = FormatCodes[FormatNo - 1];
    SetFrameFormat(Rec, FormatCode);
    LoadFrameTable(Matrix, FormatCode, 0, Rec);
    return true;
}

} // namespace quadrell
