#include "overlay/UsesForm.h"

#include "overlay/DefinitionFormat.h"
#include "text/Fields.h"

#include <algorithm>
#include <map>
#include <set>

namespace quadrell {
namespace {

/// The sections that hold no visibility flags. Names are compared exactly here, letter case included.
bool IsGeneralSection(std::string_view Name) {
    constexpr std::array Sections{UserSection,        FontSection,       ScanTypeSection,
                                  SampleImageSection, GroupsSections[0], GroupsSections[1]};
    return std::ranges::find(Sections, Name) != Sections.end();
}

void EraseUnusedSections(TIniFile& Ini) {
    std::set<std::string, std::less<>> Used(PagesSections.begin(), PagesSections.end());
    for (const std::string_view Pages : PagesSections)
        for (const TIniEntry& Page : Ini.GetEntries(Pages))
            if (const TFields Fields = SplitFields(Page.Value); Fields.size() >= PageFieldCount)
                Used.emplace(Fields[pfItemSection]);
    Ini.EraseSectionsIf([&](const std::string& Name) { return !IsGeneralSection(Name) && !Used.contains(Name); });
}

bool IsUsableItem(const TIniEntry& Item) {
    const std::string Line = Item.Name + "=" + Item.Value;
    const TFields Parts = SplitFields(Line, ",="); // the name comes first
    return Parts.size() == 1 + ItemFieldCount && (Parts[1 + ifPosCode] != "-1" || Parts[1 + ifVisible] != "0");
}

/// Returns the number of lines that stay.
std::size_t ReduceItems(TIniFile& Ini, std::string_view Section) {
    std::vector<TIniEntry> Kept;
    std::ranges::copy_if(Ini.GetEntries(Section), std::back_inserter(Kept), IsUsableItem);
    Ini.ReplaceEntries(Section, std::move(Kept));
    return Ini.GetEntries(Section).size();
}

void ReducePages(TIniFile& Ini, std::string_view PagesSection) {
    std::map<std::string, std::size_t> Counts; // by item section, in upper case: several pages may name one
    std::vector<TIniEntry> Kept;
    for (const TIniEntry& Page : std::vector(Ini.GetEntries(PagesSection))) {
        const TFields Fields = SplitFields(Page.Value);
        if (Fields.size() < PageFieldCount)
            continue;
        const std::string_view Section = Fields[pfItemSection];
        if (Section == CombinationSection) {
            Kept.push_back({Page.Name, JoinFields({Section, Fields[pfItemCount], "0"})});
            continue;
        }
        const auto [Count, IsNew] = Counts.try_emplace(ToUpper(Section));
        if (IsNew)
            Count->second = ReduceItems(Ini, Section);
        if (Count->second > 0)
            Kept.push_back({Page.Name, JoinFields({Section, std::to_string(Count->second), Fields[pfVisible]})});
    }
    Ini.ReplaceEntries(PagesSection, std::move(Kept));
    Ini.EraseSectionsIf([&](const std::string& Name) {
        const auto Count = Counts.find(ToUpper(Name));
        return Count != Counts.end() && Count->second == 0;
    });
}

struct TRenamePair {
    std::wstring_view OldName;
    std::wstring_view NewName;
};

/// The items that V1.93 renamed.
constexpr std::array<TRenamePair, 7> RenamePairs{{
    {L"AutoMA有無", L"Adaptive-mA ON/OFF"},
    {L"AutoMA値", L"Adaptive-mA 設定管電流"},
    {L"Patient Inserting Direction", L"Patient Direction"},
    {L"スキャンPadding", L"Padding"},
    {L"再構成Padding", L"再構成心拍位相シフト時間"},
    {L"Cardiac Phase", L"Cardiac/Scan Phase"},
    {L"アダプティブフィルター2", L"Sovanti IP"},
}};

struct TGroupAddTbl {
    std::wstring_view Name;
    std::string_view Section;
    std::size_t SourceIndex = 0;
};

/// An old member of each group that V1.93 added items to.
constexpr std::array<TGroupAddTbl, 3> GroupAddSources{{
    {L"FOV", "CT_ScanInfo"},
    {L"はみ出し補正", "CT_Others"},
    {L"はみ出し補正", "Scano_Others"},
}};

/// The added items, which take the flag of that old member.
constexpr std::array<TGroupAddTbl, 7> GroupAddItems{{
    {L"Bow Tie", "CT_CtImgInfo", 0},
    {L"焦点サイズ", "CT_Others", 1},
    {L"Bow Tie(ｻｰﾋﾞｽｲﾝﾌｫﾒｰｼｮﾝ)", "CT_Others", 1},
    {L"Adaptive-mA ON/OFF", "CT_Others", 1},
    {L"画像リング補正", "CT_Others", 1},
    {L"Adaptive-mA ON/OFF", "Scano_Others", 2},
    {L"画像リング補正", "Scano_Others", 2},
}};

std::string FollowRename(const std::string& Name) {
    const auto* Pair = std::ranges::find(RenamePairs, FromCp932(Name), &TRenamePair::OldName);
    return Pair != RenamePairs.end() ? ToCp932(Pair->NewName) : Name;
}

/// The flag is a line's last character. An old line that was cut off may end in anything, and has none.
void CopyFlag(std::string_view OldValue, TIniFile& New, std::string_view Section, std::string_view Key) {
    const std::string NewValue = New.Read(Section, Key);
    if (!NewValue.empty() && !OldValue.empty() && IsDigit(OldValue.back()))
        New.Write(Section, Key, std::string(DropLastChar(NewValue)) + OldValue.back());
}

void CarrySectionOver(const TIniFile& Old, TIniFile& New, std::string_view Section) {
    for (const TIniEntry& Entry : Old.GetEntries(Section)) {
        const std::string Key = New.HasKey(Section, Entry.Name) ? Entry.Name : FollowRename(Entry.Name);
        CopyFlag(Old.Read(Section, Entry.Name), New, Section, Key);
    }
    for (const TGroupAddTbl& Item : GroupAddItems) {
        const TGroupAddTbl& Source = GroupAddSources[Item.SourceIndex];
        if (Item.Section == Section)
            CopyFlag(Old.Read(Source.Section, ToCp932(Source.Name)), New, Section, ToCp932(Item.Name));
    }
}

} // namespace

void ReduceToUsesIni(TIniFile& Ini) {
    EraseUnusedSections(Ini);
    for (const std::string_view Pages : PagesSections)
        ReducePages(Ini, Pages);
}

void CarryFlagsOver(const TIniFile& Old, TIniFile& New) {
    std::set<std::string> Done;
    for (const std::string& Section : Old.GetSectionNames())
        if (!IsGeneralSection(Section) && Done.insert(Section).second)
            CarrySectionOver(Old, New, Section);
}

} // namespace quadrell
