#pragma once

#include "text/NamedList.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrell {

struct TIniEntry {
    std::string Name;
    std::string Value;
};

/// An INI text in code page 932, held in memory. Sections and keys keep their order and are looked up
/// without regard to letter case. Comments and empty lines are not kept.
class TIniFile {
public:
    TIniFile() = default;
    explicit TIniFile(std::string_view Text);

    std::string ToText() const;

    bool HasSection(std::string_view Section) const;
    bool HasKey(std::string_view Section, std::string_view Key) const;
    std::vector<std::string> GetSectionNames() const;

    /// Empty for a missing section.
    const std::vector<TIniEntry>& GetEntries(std::string_view Section) const;
    std::string Read(std::string_view Section, std::string_view Key, std::string_view Default = {}) const;

    /// Replaces the key's value in place. A new key, or a new section, goes to the end.
    void Write(std::string_view Section, std::string_view Key, std::string Value);

    /// Replaces all entries of a section. A missing section stays missing.
    void ReplaceEntries(std::string_view Section, std::vector<TIniEntry> Entries);

    void EraseSection(std::string_view Section);
    void EraseSectionsIf(const std::function<bool(const std::string& Name)>& Predicate);

private:
    struct TSection {
        std::string Name;
        TNamedList<TIniEntry> Entries;
    };

    const TIniEntry* FindEntry(std::string_view Section, std::string_view Key) const;

    TNamedList<TSection> Sections;
};

} // namespace quadrell
