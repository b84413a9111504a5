/*
 * Turns the sections and lines of a definition into plain structures, without keeping any state
 * between calls. Lines are split into fields and then read by position. TNumberReader lets a
 * parser read straight through a line and judge it once at the end, instead of testing each
 * number. What is wrong with a line shows only as an empty result or False, so the caller decides
 * whether to skip it or to stop.
 */
#include "overlay/DefinitionReader.h"

#include "overlay/DefinitionFormat.h"
#include "text/Fields.h"
#include "text/Numbers.h"

namespace quadrell {
namespace {

using namespace ui;

/// By style code.
constexpr std::array<std::uint8_t, 6> FontStyles{0, fsBold, fsItalic, fsBold | fsItalic, fsUnderline, fsStrikeOut};

// Code 3 gives bold italic. Codes outside 0 to 5 give Otherwise, which each caller chooses.
std::uint8_t GetFontStyle(std::int32_t Code, std::uint8_t Otherwise) {
    return Code >= 0 && Code < std::ssize(FontStyles) ? FontStyles[Code] : Otherwise;
}

/// Reads fields as numbers, and remembers whether all of them were.
class TNumberReader {
public:
    // Keeps a reference, so the fields must outlive the reader.
    explicit TNumberReader(const TFields& Fields) : Fields(Fields) {}

    // A field that is no number gives 0 and lets the caller go on, but Sound then stays false for
    // good. Callers check the number of fields beforehand.
    std::int32_t operator()(std::size_t Field) {
        const auto Number = ReadDecimal(Fields.at(Field));
        Sound = Sound && Number;
        return Number.value_or(0);
    }

    bool IsSound() const { return Sound; }

private:
    const TFields& Fields;
    bool Sound = true;
};

// Text ends at the first NUL, if there is one, and is then cut to Size bytes.
std::string FitToField(std::string_view Text, std::size_t Size) {
    return std::string(CutToBytes(Text.substr(0, Text.find('\0')), Size));
}

} // namespace

std::optional<TFont> ReadDefaultFont(const TIniFile& Ini, std::uint8_t PreviousStyle, int PixelsPerInch) {
    const std::vector<TIniEntry>& Entries = Ini.GetEntries(FontSection);
    if (Entries.size() < 3)
        return std::nullopt;
    const auto Size = ReadDecimal(Entries[1].Value);
    // A style that is no number spoils the font; only a number without a style falls back to
    // PreviousStyle.
    const auto Style = ReadDecimal(Entries[2].Value);
    if (!Size || !Style)
        return std::nullopt;
    return TFont{FromCp932(Entries[0].Value), PointsToHeight(*Size, PixelsPerInch), clWhite,
                 GetFontStyle(*Style, PreviousStyle), ShiftJisCharset};
}

std::optional<std::vector<TScanTypeEntry>> ReadScanTypeTable(const TIniFile& Ini) {
    if (!Ini.HasSection(ScanTypeSection))
        return std::nullopt;
    std::vector<TScanTypeEntry> Table;
    for (const TIniEntry& Entry : Ini.GetEntries(ScanTypeSection)) {
        // The value is looked up by name, so entries that share a name also share one value.
        const std::string Pair = Unquote(Ini.Read(ScanTypeSection, Entry.Name));
        const TFields Texts = SplitFields(Pair);
        if (Entry.Name.empty() || Texts.empty())
            continue;
        // An entry with a single text ends the table, whereas one without a name or texts is
        // merely skipped. What was read before the end is kept.
        if (Texts.size() == 1 || Table.size() == MaxScanTypes)
            break;
        Table.push_back({FitToField(Unquote(Entry.Name), TScanTypeEntry::CodeSize),
                         FitToField(Texts[0], TScanTypeEntry::TextSize),
                         FitToField(Texts[1], TScanTypeEntry::TextSize)});
    }
    return Table;
}

// Fields G, 1, 5 and 7 give the members 5 and 7. The second field is not read, so it cannot spoil
// the line, and a line with a name alone is a group without members.
std::optional<TGroupData> ParseGroupLine(std::string_view Key, std::string_view Value) {
    constexpr std::size_t FirstMember = 2; // after the name and a flag that has no meaning here
    const TFields Fields = SplitFields(Value);
    TNumberReader Number(Fields);
    TGroupData Group{ReadDecimal(Key), {}};
    for (std::size_t Field = FirstMember; Field < Fields.size(); ++Field)
        Group.Members.push_back(Number(Field));
    return !Fields.empty() && Number.IsSound() ? std::optional(Group) : std::nullopt;
}

std::optional<TPageData> ParsePageLine(std::string_view Caption, std::string_view Value) {
    const TFields Fields = SplitFields(Value);
    // The item count must be a number, yet its value is not passed on.
    if (Fields.size() < PageFieldCount || !ReadDecimal(Fields[pfItemCount]))
        return std::nullopt;
    const auto Visible = ReadDecimal(Fields[pfVisible]);
    if (!Visible)
        return std::nullopt;
    return TPageData{std::string(Caption), std::string(Value), std::string(Fields[pfItemSection]), *Visible == 1};
}

// Fills IdData in place. With too few fields nothing is changed, but after a bad number the fields
// are already overwritten, so the caller must not use them when this returns False.
bool ParseItemLine(TIdData& IdData, const TFont& DefaultFont, int PixelsPerInch) {
    const TFields Fields = SplitFields(IdData.Value);
    if (Fields.size() < ItemFieldCount)
        return false;

    TNumberReader Number(Fields);
    IdData.ItemNo = Number(ifItemNo);
    IdData.Offset = Number(ifOffset);
    IdData.Length = Number(ifLength);
    IdData.DataType = Number(ifDataType);
    IdData.ValueFormat = Number(ifValueFormat);
    IdData.PosCode = Number(ifPosCode);
    IdData.Prefix = ExpandEmptyField(Fields[ifPrefix]);
    IdData.Suffix = ExpandEmptyField(Fields[ifSuffix]);
    IdData.Top = Number(ifTop);
    IdData.Left = Number(ifLeft);
    IdData.Height = Number(ifHeight);
    IdData.Width = Number(ifWidth);
    IdData.Alignment = Number(ifAlignment);
    IdData.AutoSize = Number(ifAutoSize) == 1;
    IdData.GroupNo = Number(ifGroupNo);
    // With the default font, size and style are not read, so bad numbers there do no harm. For a
    // named font they count, and an unknown style code gives strike-out.
    if (Fields[ifFontName] == EmptyField)
        IdData.Font = DefaultFont;
    else
        IdData.Font = {FromCp932(Fields[ifFontName]), PointsToHeight(Number(ifFontSize), PixelsPerInch), clWhite,
                       GetFontStyle(Number(ifFontStyle), fsStrikeOut), DefaultCharset};
    IdData.Visible = Number(ifVisible) == 1;
    return Number.IsSound();
}

} // namespace quadrell
