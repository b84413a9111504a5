#include "layout/UnDispIdSmp.h"

#include "layout/UnConfDt.h"
#include "platform/File.h"
#include "text/Fields.h"
#include "text/Numbers.h"

#include <algorithm>

namespace quadrell {
namespace {

using TSimpleIdItems = std::array<TSimpleIdItem, SimpleIdItemCount>;

constexpr std::array<std::wstring_view, SimpleIdItemCount> ItemNames{
    L"患者番号＋スライス番号", L"患者名",           L"テーブル位置", L"左右表示",     L"ウィンドウ幅",
    L"ウィンドウレベル",       L"ストップウォッチ", L"患者番号",     L"スライス番号", L"造影剤"};

constexpr int DefaultFontSize = 10;
constexpr std::size_t MaxFaceNameSize = 31;

ui::TFont MakeDefaultFont(int PixelsPerInch) {
    return {ui::FixedFontName, ui::PointsToHeight(DefaultFontSize, PixelsPerInch), ui::clAqua};
}

/// For lines of 13 pixels.
TSimpleIdItems SimpleIdDefaults(int CanvasSize) {
    const std::int16_t Right = Low16(CanvasSize - 1);
    return {{
        {1, 1, 1, 0, 0, 26, 1},
        {2, 1, 14, 0, 1, 26, 1},
        {3, 1, 27, 0, 2, 6, 1},
        {4, Low16(433 * CanvasSize / 512), 27, 0, 2, 4, 1},
        {5, Right, 53, 2, 4, 5, 1},
        {6, Right, 66, 2, 5, 5, 1},
        {7, 1, Low16(CanvasSize - 14), 0, -1, 10, 1},
        {8, 1, 1, 0, 0, 16, 0},
        {9, 1, 14, 0, 0, 9, 0},
        {10, 1, 27, 0, 0, 1, 0},
    }};
}

std::string GetSectionName(std::int32_t FormatCode) {
    return "Def_Used" + std::to_string(FormatCode);
}

/// None unless the line has exactly seven fields. Position counts the accepted lines from 1.
std::optional<TSimpleIdItem> ParseItemLine(std::string_view Line, int Position) {
    TFields Fields;
    for (const std::string_view Field : SplitFields(Line))
        if (!SkipBlanks(Field).empty())
            Fields.push_back(SkipBlanks(Field));
    if (Fields.size() != 7)
        return std::nullopt;
    const auto Read = [&](int Index, int Fallback = 0) { return Low16(ReadInt32(Fields[Index]).value_or(Fallback)); };
    return TSimpleIdItem{Read(0, Position), Read(1), Read(2), Read(3), Read(4), static_cast<std::uint8_t>(Read(5)),
                         Fields[6] == "1"};
}

std::string FormatItemLine(const TSimpleIdItem& Item) {
    std::string Line;
    for (const int Field : {+Item.ItemNo, +Item.X, +Item.Y, +Item.Align, +Item.Line, +Item.Length})
        Line.append(std::to_string(Field)).append(",");
    return Line + (Item.Visible != 0 ? "1" : "0");
}

void ReadFontKey(std::string_view Key, std::string_view Value, int PixelsPerInch, ui::TFont& Font) {
    if (Key == "FontName" && !Value.empty())
        Font.Name = FromCp932(CutToBytes(Value, MaxFaceNameSize));
    else if (Key == "FontSize")
        Font.Height = ui::PointsToHeight(ReadInt32(Value).value_or(DefaultFontSize), PixelsPerInch);
    else if (Key == "FontColor")
        Font.Color = ui::StringToColor(Value).value_or(ui::clAqua);
    else if (Key == "FontStyle")
        Font.Style = static_cast<std::uint8_t>(ReadInt32(Value).value_or(0));
    else if (Key == "FontCharset")
        Font.Charset = ui::StringToCharset(Value);
}

void WriteSection(TIniFile& Ini, std::string_view Section, const ui::TFont& Font, int PixelsPerInch,
                  const TSimpleIdItems& Items) {
    Ini.Write(Section, "FontName", ToCp932(Font.Name));
    Ini.Write(Section, "FontSize", std::to_string(ui::HeightToPoints(Font.Height, PixelsPerInch)));
    Ini.Write(Section, "FontColor", ui::ColorToString(Font.Color));
    Ini.Write(Section, "FontStyle", std::to_string(Font.Style));
    Ini.Write(Section, "FontCharset", std::string(ui::CharsetToString(Font.Charset)));
    for (const TSimpleIdItem& Item : Items)
        if (const std::string Name = TDispSimpleId::GetItemName(Item.ItemNo); !Name.empty())
            Ini.Write(Section, Name, FormatItemLine(Item));
}

} // namespace

int GetCanvasSize(std::int32_t FormatCode) {
    return GetBuiltinFrameTable(LargeMatrix, FormatCode).front().DstWidth;
}

TDispSimpleId::TDispSimpleId(int PixelsPerInch) : Font(MakeDefaultFont(PixelsPerInch)), PixelsPerInch(PixelsPerInch) {}

bool TDispSimpleId::EnsureFile() const try {
    ForceDirectories(ExtractDirectory(FileName));
    return FileExists(FileName) || MakeDefaultFile(FileName);
} catch (const TFileError&) {
    return false;
}

bool TDispSimpleId::MakeDefaultFile(const TPath& Path) try {
    constexpr int AnyPixelsPerInch = 96; // the file has the size in points
    TIniFile Ini = LoadIniFile(Path).value_or(TIniFile());
    const auto WriteDefaults = [&](std::string_view Section, std::int32_t Code) {
        WriteSection(Ini, Section, MakeDefaultFont(AnyPixelsPerInch), AnyPixelsPerInch,
                     SimpleIdDefaults(GetCanvasSize(Code)));
    };
    for (const std::int32_t Code : FormatCodes)
        WriteDefaults(GetSectionName(Code), Code);
    WriteDefaults("Def_UsedFr", DefaultFormatCode); // only the host reads this one
    SaveFile(Path, Ini.ToText());
    return true;
} catch (const TFileError&) {
    return false;
}

bool TDispSimpleId::LoadFormat(std::int32_t Code) try {
    const auto Ini = FileName.empty() ? std::nullopt : LoadIniFile(FileName);
    if (!Ini)
        return false;

    const std::string Section = GetSectionName(Code == -1 ? FormatCode : Code);
    SimpleIdItems = {};
    int RowCount = 0;
    for (const TIniEntry& Entry : Ini->GetEntries(Section)) {
        const std::string Value = Ini->Read(Section, Entry.Name);
        if (ContainsText(Entry.Name, "Font"))
            ReadFontKey(Entry.Name, Value, PixelsPerInch, Font);
        else if (!Entry.Name.empty() && RowCount < SimpleIdItemCount)
            if (const auto Item = ParseItemLine(Value, RowCount + 1))
                SimpleIdItems[RowCount++] = *Item;
    }
    return true;
} catch (const TFileError&) {
    return false;
}

bool TDispSimpleId::SetFormat(std::int32_t Code) {
    if (Code != FormatCode && LoadFormat(Code))
        FormatCode = Code;
    return Code == FormatCode;
}

bool TDispSimpleId::SaveFormat() const {
    if (FileName.empty())
        return false;
    TIniFile Ini = LoadIniFile(FileName).value_or(TIniFile());
    Ini.EraseSection(GetSectionName(FormatCode));
    WriteSection(Ini, GetSectionName(FormatCode), Font, PixelsPerInch, SimpleIdItems);
    SaveFile(FileName, Ini.ToText());
    return true;
}

std::string TDispSimpleId::GetItemName(int ItemNo) {
    return ItemNo >= 1 && ItemNo <= SimpleIdItemCount ? ToCp932(ItemNames[ItemNo - 1]) : "";
}

} // namespace quadrell
