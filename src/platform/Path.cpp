/*
 * Joins, checks and splits paths in Windows form purely as text, without a look at the disk.
 * JoinInside tests each component of a name with StaysInside before it hands over to JoinPath,
 * which itself checks nothing.
 */
#include "platform/Path.h"

#include "text/Cp932.h"

#include <algorithm>
#include <array>

namespace quadrell {
namespace {

constexpr std::wstring_view Separators = L"\\/";
constexpr std::wstring_view Delimiters = L"\\/:";

/// Windows opens a device for these names, in any directory and with any extension.
bool IsDeviceName(std::wstring_view Name) {
    constexpr std::array<std::wstring_view, 6> Devices{L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    constexpr std::wstring_view PortNumbers = L"123456789¹²³";
    // The stem ends at the first dot and loses its trailing blanks, so "con .tar.gz" is compared
    // as "CON".
    std::wstring Stem = ToUpper(Name.substr(0, Name.find(L'.')));
    Stem.erase(Stem.find_last_not_of(L' ') + 1);
    if (Stem.size() == 4 && (Stem.starts_with(L"COM") || Stem.starts_with(L"LPT")))
        return PortNumbers.find(Stem.back()) != std::wstring_view::npos;
    return std::ranges::find(Devices, Stem) != Devices.end();
}

bool StaysInside(std::wstring_view Component) {
    // Windows ignores trailing dots and blanks, so ".. " climbs as well.
    const bool Climbs = Component != L"." && Component.find_first_not_of(L". ") == std::wstring_view::npos;
    // A colon would name a drive or an alternate data stream.
    const bool Plain = std::ranges::none_of(Component, [](wchar_t Char) { return Char < L' ' || Char == L':'; });
    return !Climbs && Plain && !IsDeviceName(Component);
}

} // namespace

TPath JoinPath(std::wstring_view Directory, std::wstring_view Name) {
    TPath Path(Directory);
    if (!Path.empty() && Delimiters.find(Path.back()) == std::wstring_view::npos)
        Path += L'\\';
    return Path.append(Name);
}

std::optional<TPath> JoinInside(std::wstring_view Directory, std::wstring_view Name) {
    // The loop also runs at Start == Name.size(), so an empty name, or one that ends in a
    // separator, yields an empty component, which counts as climbing.
    for (std::size_t Start = 0; Start <= Name.size();) {
        const std::size_t End = std::min(Name.find_first_of(Separators, Start), Name.size());
        if (!StaysInside(Name.substr(Start, End - Start)))
            return std::nullopt;
        Start = End + 1;
    }
    return JoinPath(Directory, Name);
}

TPath ExtractDirectory(std::wstring_view Path) {
    // Without a delimiter, npos + 1 wraps to 0 and the result is empty.
    TPath Directory(Path.substr(0, Path.find_last_of(Delimiters) + 1));
    // A root keeps its separator, for "C:" alone would mean the drive's current directory.
    // "C:\a.txt" gives "C:\", and "C:\d\a.txt" gives "C:\d".
    const bool IsRoot = Directory.size() <= 1 || Directory.back() == L':' || Directory[Directory.size() - 2] == L':';
    if (!IsRoot)
        Directory.pop_back();
    return Directory;
}

std::wstring ExtractFileName(std::wstring_view Path) {
    return std::wstring(Path.substr(Path.find_last_of(Delimiters) + 1));
}

} // namespace quadrell
