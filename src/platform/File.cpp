#include "platform/File.h"

#include "platform/ScopeExit.h"

#include <algorithm>

namespace quadrell {
namespace {

/// A thousand times the default definition, and little enough for a 32-bit host to hold.
constexpr std::size_t MaxIniSize = std::size_t{16} << 20;

template <class TError = TFileError>
void Check(os::TErrorCode Code) {
    if (Code != os::Success)
        throw TError(Code);
}

template <class TError = TFileError>
std::optional<os::TFileStatus> FindStatus(const TPath& Path) {
    os::TFileStatus Status;
    const os::TErrorCode Code = os::QueryStatus(Path, Status);
    if (os::MeansMissing(Code))
        return std::nullopt;
    Check<TError>(Code);
    return Status;
}

bool DirectoryExists(const TPath& Path) {
    const auto Status = FindStatus(Path);
    return Status && Status->IsDirectory;
}

std::string ReadUpTo(const os::TFile& File, std::size_t Limit) {
    constexpr std::size_t FirstChunk = std::size_t{16} << 10;
    std::string Bytes;
    std::size_t Filled = 0;
    while (Filled == Bytes.size() && Filled < Limit) {
        Bytes.resize(std::min(std::max(FirstChunk, Filled * 2), Limit));
        std::size_t Count = 0;
        Check(File.Read(std::span(Bytes).subspan(Filled), Count));
        Filled += Count;
    }
    Bytes.resize(Filled);
    return Bytes;
}

void WriteNewFile(const TPath& Path, std::string_view Bytes) {
    os::TFile File;
    Check<TFileWriteError>(File.Create(Path));
    Check<TFileWriteError>(File.Write(Bytes));
    Check<TFileWriteError>(File.Flush());
    Check<TFileWriteError>(File.Close());
}

/// Windows replaces no file that is open, and virus scanners and indexers open any file for a moment.
os::TErrorCode RenameOverPatiently(const TPath& From, const TPath& To) {
    constexpr std::uint32_t Patience = 1000; // milliseconds
    constexpr std::uint32_t Step = 50;
    for (std::uint32_t Waited = 0;; Waited += Step) {
        const os::TErrorCode Code = os::RenameOver(From, To);
        if ((Code != os::AccessDenied && Code != os::SharingViolation) || Waited >= Patience)
            return Code;
        os::Pause(Step);
    }
}

} // namespace

bool FileExists(const TPath& Path) {
    const auto Status = FindStatus(Path);
    return Status && !Status->IsDirectory;
}

void ForceDirectories(const TPath& Directory) {
    std::vector<TPath> Missing;
    for (TPath Path = Directory; !Path.empty() && !DirectoryExists(Path); Path = ExtractDirectory(Path)) {
        if (!Missing.empty() && Missing.back() == Path)
            throw TFileError(os::FileNotFound); // a root is its own directory part
        Missing.push_back(Path);
    }
    for (; !Missing.empty(); Missing.pop_back()) {
        // It may have come into being meanwhile, or be a second spelling of the one just made.
        const os::TErrorCode Code = os::MakeDirectory(Missing.back());
        if (Code != os::Success && !DirectoryExists(Missing.back()))
            throw TFileError(Code);
    }
}

std::vector<std::wstring> ListFiles(const TPath& Directory, std::wstring_view Extension) {
    std::vector<std::wstring> Names;
    const os::TErrorCode Code = os::ListDirectory(Directory, Names);
    if (!os::MeansMissing(Code))
        Check(Code);
    std::erase_if(Names, [&](const std::wstring& Name) { return !ToUpper(Name).ends_with(ToUpper(Extension)); });
    return Names;
}

std::string LoadFileHead(const TPath& Path, std::size_t Count) {
    os::TFile File;
    Check(File.OpenForReading(Path));
    return ReadUpTo(File, Count);
}

std::optional<std::string> LoadFile(const TPath& Path, std::size_t MaxSize) {
    os::TFile File;
    const os::TErrorCode Code = File.OpenForReading(Path);
    if (os::MeansMissing(Code) || (Code != os::Success && DirectoryExists(Path)))
        return std::nullopt;
    Check(Code);
    std::string Bytes = ReadUpTo(File, MaxSize + 1);
    if (Bytes.size() > MaxSize)
        throw TFileError(os::FileTooLarge);
    return Bytes;
}

std::optional<TIniFile> LoadIniFile(const TPath& Path) {
    const auto Text = LoadFile(Path, MaxIniSize);
    return Text ? std::optional(TIniFile(*Text)) : std::nullopt;
}

std::optional<TIniFile> LoadIniFileInside(const TPath& Directory, std::wstring_view Name) {
    const auto Path = JoinInside(Directory, Name);
    return Path ? LoadIniFile(*Path) : std::nullopt;
}

void SaveFile(const TPath& Path, std::string_view Bytes) {
    // Not every system refuses to rename over a read-only file.
    if (const auto Status = FindStatus<TFileWriteError>(Path); Status && (Status->IsReadOnly || Status->IsDirectory))
        throw TFileWriteError(os::AccessDenied);

    const TPath Temporary = Path + L"." + std::to_wstring(os::GetProcessNumber()) + L".tmp";
    TScopeExit CleanUp([&] { os::Remove(Temporary); });
    WriteNewFile(Temporary, Bytes);
    Check<TFileWriteError>(RenameOverPatiently(Temporary, Path));
    CleanUp.Dismiss();
}

} // namespace quadrell
