/*
 * Creates and upgrades definition files by preparing the full text in memory and saving it as the
 * last step, so a failure before that leaves the file itself alone. The in-use file is derived
 * from a definition in its own directory, which ReduceToUsesIni cuts down first. Exceptions end in
 * the handler of each function and come out as False.
 */
#include "overlay/DefinitionFiles.h"

#include "overlay/DefinitionFormat.h"
#include "overlay/UsesForm.h"
#include "platform/File.h"
#include "resources/DefaultDefinition.h"
#include "resources/Strings.h"

#include <algorithm>

namespace quadrell {

bool MakeDetailIdDefault(const TPath& Path) try {
    const TPath Directory = ExtractDirectory(Path);
    if (Directory.empty())
        return false;
    ForceDirectories(Directory);
    SaveFile(Path, GetDefaultDefinition());
    return true;
} catch (const std::exception&) {
    return false;
}

bool MakeUsesIniFile(const TPath& Path) try {
    if (FileExists(Path))
        return true;
    auto Ini = LoadIniFile(JoinPath(ExtractDirectory(Path), strings::DefaultFileName));
    if (!Ini)
        return false;
    ReduceToUsesIni(*Ini);
    SaveFile(Path, Ini->ToText());
    return true;
} catch (const std::exception&) {
    return false;
}

bool UpgradeUsesIniFile(const TPath& Path) try {
    const auto Old = LoadIniFile(Path);
    if (!Old)
        return false;
    // Only an exact match counts as current; a file with another version text is rebuilt.
    if (Old->Read(UserSection, VersionKey) == UsesFileVersion)
        return true;

    auto New = LoadIniFileInside(ExtractDirectory(Path), FromCp932(Old->Read(UserSection, FileKey)));
    if (!New)
        return false;
    ReduceToUsesIni(*New);
    // A definition without a page counts as missing: the user's choices would have nowhere to go.
    if (std::ranges::all_of(PagesSections, [&](std::string_view Pages) { return New->GetEntries(Pages).empty(); }))
        return false;
    CarryFlagsOver(*Old, *New);
    // Marks the file as current, so that the next call returns at the version check.
    New->Write(UserSection, VersionKey, std::string(UsesFileVersion));
    SaveFile(Path, New->ToText());
    return true;
} catch (const std::exception&) {
    return false;
}

bool EnsureDefaultDefinition(const TPath& Path) try {
    // The order matters, because MakeDetailIdDefault would replace an existing file.
    return FileExists(Path) || MakeDetailIdDefault(Path);
} catch (const std::exception&) {
    return false;
}

} // namespace quadrell
