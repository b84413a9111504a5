// Paths are Unicode and in Windows form in every build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quadrell {

using TPath = std::wstring;

TPath JoinPath(std::wstring_view Directory, std::wstring_view Name);

/// Joins a name that came from a file or from the user. None when it is empty or would lead out of Directory.
std::optional<TPath> JoinInside(std::wstring_view Directory, std::wstring_view Name);

/// Without a trailing separator, unless it is a root. Empty for a bare file name.
TPath ExtractDirectory(std::wstring_view Path);
std::wstring ExtractFileName(std::wstring_view Path);

} // namespace quadrell
