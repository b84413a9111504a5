/*
 * Rewrites single item lines of an overlay definition in memory, borrowing fields from a reference
 * definition in the data directory. One entry point turns the stored beam-pitch item into the
 * pitch item and keeps the original line in TAttChangeTbl; the other replaces the layout of two
 * items when their text does not fit or their font is a certain old default. Both split the line,
 * leave it alone if it has too few fields, copy a run of fields from the reference line and join
 * the result. Without a usable reference the pitch falls back on a built-in line, and the layout
 * stays as it was.
 */
#include "overlay/ItemAdjustments.h"

#include "overlay/DefinitionFormat.h"
#include "platform/File.h"
#include "resources/Strings.h"
#include "text/Fields.h"
#include "ui/Desktop.h"

#include <algorithm>

namespace quadrell {
namespace {

/// Only the fields from the offset to the suffix are used.
constexpr std::string_view BuiltinPitchLine = "171,2304,4,1,10,-1,SP,#0";

constexpr std::string_view ImageSection = "CT_CtImgInfo";

// The choices take the type of the first argument, so literals compared with a string view are
// matched by their text and not by their address.
bool IsOneOf(auto Value, std::initializer_list<decltype(Value)> Choices) {
    return std::ranges::find(Choices, Value) != Choices.end();
}

/// None unless the reference has a whole item line. An adjustment is never a reason for the loading to fail.
std::optional<std::string> ReadReferenceLine(std::wstring_view RefFile, std::string_view Section,
                                             std::string_view Name) try {
    const auto Reference = LoadIniFileInside(TPath(strings::DataDirectory), RefFile);
    const std::string Line = Reference ? Reference->Read(Section, Name) : "";
    return SplitFields(Line).size() >= ItemFieldCount ? std::optional(Line) : std::nullopt;
} catch (const TFileError&) {
    return std::nullopt;
}

// Fields is a copy, so the caller's stays unchanged. Both ends of the range are included, and both
// lines must reach Last, which matters for the built-in pitch line with its mere eight fields.
std::string TakeFields(TFields Fields, std::string_view From, TItemField First, TItemField Last) {
    const TFields Source = SplitFields(From);
    for (std::size_t Field = First; Field <= Last; ++Field)
        Fields[Field] = Source[Field];
    return JoinFields(Fields);
}

bool IsWidthCheckSection(std::string_view Section) {
    return IsOneOf(Section, {"CT_Others", "Scano_Others", ImageSection});
}

/// The widest value that the item must have room for. None for an item whose width is not checked.
std::optional<std::string_view> FindWidthSample(std::string_view Name) {
    if (Name == ToCp932(L"スキャン時間"))
        return "00.000";
    if (Name == "Volume Scan Index")
        return "+000.000";
    return std::nullopt;
}

/// Here the style counts by its bits, and "#0" is a font name like any other.
int MeasureItemText(const TFields& Fields, std::string_view Sample) {
    ui::TDesktop& Desktop = ui::GetDesktop();
    const ui::TFont Font{
        .Name = FromCp932(Fields[ifFontName]),
        .Height = ui::PointsToHeight(ReadDecimal(Fields[ifFontSize]).value_or(9), Desktop.GetPixelsPerInch()),
        .Style = static_cast<std::uint8_t>(ReadDecimal(Fields[ifFontStyle]).value_or(0)),
        .Charset = ui::DefaultCharset};
    const std::string Text =
        std::string(ExpandEmptyField(Fields[ifPrefix])).append(Sample).append(ExpandEmptyField(Fields[ifSuffix]));
    return Desktop.MeasureText(FromCp932(Text), Font).Width;
}

// A width that cannot be read never counts as too narrow, and one that equals the measured width
// is enough.
bool IsTooNarrow(const TFields& Fields, std::string_view Sample) {
    const auto Width = ReadDecimal(Fields[ifWidth]);
    return Width && *Width < MeasureItemText(Fields, Sample);
}

bool HasOutdatedFont(const TFields& Fields, std::string_view Section, std::wstring_view RefFile) {
    const std::wstring Name = ExtractFileName(RefFile);
    return Section == ImageSection && Fields[ifFontName] == "Lucida Console" &&
           IsOneOf(std::wstring_view(Name),
                   {strings::DefaultFileName, L"FrIdDefault_Past_Service.ini", L"FrIdDefault_Past_SliceNo.ini"});
}

} // namespace

bool ApplyAttChange(std::wstring_view RefFile, TIdData& Item, TAttChangeTbl& AttChange) {
    if (Item.Section != TAttChangeTbl::Section || Item.Name != ToCp932(TAttChangeTbl::StoredName))
        return false;
    // This is filled before the checks below, so a result of false does not mean that it is empty.
    AttChange.StoredValue = Item.Value;
    const TFields Fields = SplitFields(AttChange.StoredValue);
    if (Fields.size() < ItemFieldCount)
        return false;

    const std::string ShownName = ToCp932(TAttChangeTbl::ShownName);
    const std::string Pitch =
        ReadReferenceLine(RefFile, Item.Section, ShownName).value_or(std::string(BuiltinPitchLine));
    Item.Value = TakeFields(Fields, Pitch, ifOffset, ifSuffix);
    // When the reference yields the same line there is nothing to substitute, and the item must
    // keep its stored name.
    if (Item.Value == AttChange.StoredValue)
        return false;
    Item.Name = ShownName;
    return true;
}

void RepairItemLayout(std::wstring_view RefFile, TIdData& Item) {
    const auto Sample = IsWidthCheckSection(Item.Section) ? FindWidthSample(Item.Name) : std::nullopt;
    if (!Sample)
        return;
    const TFields Fields = SplitFields(Item.Value);
    if (Fields.size() < ItemFieldCount ||
        !(IsTooNarrow(Fields, *Sample) || HasOutdatedFont(Fields, Item.Section, RefFile)))
        return;
    // The fields before the prefix stay the item's own, so the repair changes how the value is
    // laid out and not where it is read from.
    if (const auto Reference = ReadReferenceLine(RefFile, Item.Section, Item.Name))
        Item.Value = TakeFields(Fields, *Reference, ifPrefix, ifAutoSize);
}

} // namespace quadrell
