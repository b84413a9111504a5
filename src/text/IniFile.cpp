/*
 * Parses INI text into a list of sections that each hold a list of entries, and writes that
 * structure back as text. Lookups go through the name index of TNamedList, first for the section
 * and then for the key, and end at the first match. Repeated names are nevertheless kept and
 * written out again. References handed out point into these lists, so changes to the file can
 * invalidate them.
 */
#include "text/IniFile.h"

#include <algorithm>

namespace quadrell {
namespace {

/// Removes the first line from Text, whichever way it ends.
std::string_view TakeLine(std::string_view& Text) {
    // Every byte of a file passes here, so the common case takes one comparison, in the find_if that is unrolled.
    const auto IsLineEnd = [](unsigned char Byte) { return Byte <= '\r' && (Byte == '\r' || Byte == '\n'); };
    const auto* End = std::find_if(Text.begin(), Text.end(), IsLineEnd);
    const std::string_view Line(Text.data(), End - Text.begin());
    // The last line may lack a line end, hence the limit. CR LF counts as two ends, and the empty
    // line between them is skipped by the constructor.
    Text.remove_prefix(std::min(Line.size() + 1, Text.size()));
    return Line;
}

TIniEntry ParseEntry(std::string_view Line) {
    const std::size_t Equals = Line.find('=');
    // A line without an equals sign becomes a name with an empty value, and ToText then writes it
    // with the sign.
    if (Equals == std::string_view::npos)
        return {std::string(Line), {}};
    return {std::string(Trim(Line.substr(0, Equals))), std::string(Trim(Line.substr(Equals + 1)))};
}

} // namespace

TIniFile::TIniFile(std::string_view Text) {
    TSection* Section = nullptr;
    while (!Text.empty()) {
        const std::string_view Line = Trim(TakeLine(Text));
        if (Line.empty() || Line.starts_with(';'))
            continue;
        // Appending may move the sections in memory, so Section is set anew with each heading.
        // EndsWithChar is needed because the second byte of a character can equal the bracket.
        // Entries before the first heading are dropped.
        if (Line.starts_with('[') && EndsWithChar(Line, ']'))
            Section = &Sections.Append({std::string(Trim(Line.substr(1, Line.size() - 2))), {}});
        else if (Section)
            Section->Entries.Append(ParseEntry(Line));
    }
}

std::string TIniFile::ToText() const {
    std::string Text;
    for (const TSection& Section : Sections.GetItems()) {
        // A name that ends in half a character would swallow the bracket; a blank keeps them apart.
        const std::string Heading = "[" + Section.Name;
        Text.append(Heading).append(EndsWithChar(Heading + "]", ']') ? "]\r\n" : " ]\r\n");
        for (const TIniEntry& Entry : Section.Entries.GetItems())
            Text.append(Entry.Name).append("=").append(Entry.Value).append("\r\n");
        Text.append("\r\n");
    }
    return Text;
}

bool TIniFile::HasSection(std::string_view Section) const {
    return Sections.Find(Section) != nullptr;
}

bool TIniFile::HasKey(std::string_view Section, std::string_view Key) const {
    return FindEntry(Section, Key) != nullptr;
}

std::vector<std::string> TIniFile::GetSectionNames() const {
    std::vector<std::string> Names;
    for (const TSection& Section : Sections.GetItems())
        Names.push_back(Section.Name);
    return Names;
}

const std::vector<TIniEntry>& TIniFile::GetEntries(std::string_view Section) const {
    // Static, so that the reference returned for a missing section stays valid.
    static const std::vector<TIniEntry> None;
    const TSection* Found = Sections.Find(Section);
    return Found ? Found->Entries.GetItems() : None;
}

std::string TIniFile::Read(std::string_view Section, std::string_view Key, std::string_view Default) const {
    const TIniEntry* Entry = FindEntry(Section, Key);
    return Entry ? Entry->Value : std::string(Default);
}

void TIniFile::Write(std::string_view Section, std::string_view Key, std::string Value) {
    // An existing section or key keeps its spelling; a new one takes the spelling given here.
    Sections.FindOrAppend(Section).Entries.FindOrAppend(Key).Value = std::move(Value);
}

void TIniFile::ReplaceEntries(std::string_view Section, std::vector<TIniEntry> Entries) {
    // FindOrAppend would create a missing section, hence the test. Assigning a whole new list also
    // discards the old index, whose positions would no longer fit.
    if (HasSection(Section))
        Sections.FindOrAppend(Section).Entries = TNamedList(std::move(Entries));
}

void TIniFile::EraseSection(std::string_view Section) {
    // Removes every section of that name, whereas the lookups see just the first. The wanted name
    // is converted once, outside the loop over the sections.
    EraseSectionsIf([Upper = ToUpper(Section)](const std::string& Name) { return ToUpper(Name) == Upper; });
}

void TIniFile::EraseSectionsIf(const std::function<bool(const std::string&)>& Predicate) {
    Sections.EraseIf([&](const TSection& Section) { return Predicate(Section.Name); });
}

const TIniEntry* TIniFile::FindEntry(std::string_view Section, std::string_view Key) const {
    const TSection* Found = Sections.Find(Section);
    return Found ? Found->Entries.Find(Key) : nullptr;
}

} // namespace quadrell
