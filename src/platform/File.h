// Whole files in and out. A file that is there but out of reach is always an error, never a missing or
// an empty file: a caller that took it for one would go on to overwrite it.
#pragma once

#include "platform/FileCalls.h"
#include "text/IniFile.h"

#include <optional>
#include <stdexcept>

namespace quadrell {

class TFileError : public std::runtime_error {
public:
    explicit TFileError(os::TErrorCode Code) : std::runtime_error("file error " + std::to_string(Code)), Code(Code) {}

    os::TErrorCode Code; ///< of the call that failed
};

class TFileWriteError : public TFileError {
public:
    using TFileError::TFileError;
};

/// False for a directory.
bool FileExists(const TPath& Path);

/// Creates the directory and any missing ones above it.
void ForceDirectories(const TPath& Directory);

/// The names that end in Extension, in the directory's own order. None for a missing directory.
std::vector<std::wstring> ListFiles(const TPath& Directory, std::wstring_view Extension);

/// The first Count bytes, or fewer if the file is shorter. A missing file is an error.
std::string LoadFileHead(const TPath& Path, std::size_t Count);

/// None for a missing file. A file of more than MaxSize bytes is an error.
std::optional<std::string> LoadFile(const TPath& Path, std::size_t MaxSize);

/// None for a missing file.
std::optional<TIniFile> LoadIniFile(const TPath& Path);

/// Loads a file whose name came from outside. A name that would lead out of Directory counts as missing.
std::optional<TIniFile> LoadIniFileInside(const TPath& Directory, std::wstring_view Name);

/// Replaces the file whole, or throws TFileWriteError and leaves it as it was.
/// Waits about a second for another program that has the file open.
void SaveFile(const TPath& Path, std::string_view Bytes);

} // namespace quadrell
