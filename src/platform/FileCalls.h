// The operating system's file calls, one to one. Everything else goes through File.h.
#pragma once

#include "platform/Path.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quadrell::os {

/// A Windows error code, in every build: the host shows it to the user.
using TErrorCode = std::int32_t;

constexpr TErrorCode Success = 0;
constexpr TErrorCode FileNotFound = 2;
constexpr TErrorCode AccessDenied = 5;
constexpr TErrorCode SharingViolation = 32;
constexpr TErrorCode EndOfFile = 38;
constexpr TErrorCode DiskFull = 112;
constexpr TErrorCode FileTooLarge = 223;

/// Whether the code says that nothing has that name, as opposed to something being out of reach.
bool MeansMissing(TErrorCode Code);

struct TFileStatus {
    bool IsDirectory = false;
    bool IsReadOnly = false;
};

TErrorCode QueryStatus(const TPath& Path, TFileStatus& Status);
TErrorCode MakeDirectory(const TPath& Path);
TErrorCode ListDirectory(const TPath& Path, std::vector<std::wstring>& Names);
TErrorCode RenameOver(const TPath& From, const TPath& To);
void Remove(const TPath& Path);
TPath GetWorkingDirectory();
std::uint32_t GetProcessNumber();
void Pause(std::uint32_t Milliseconds);

class TFile {
public:
    TFile() = default;
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;
    ~TFile() { Close(); }

    TErrorCode OpenForReading(const TPath& Path);
    TErrorCode Create(const TPath& Path);

    /// Fills Buffer unless the file ends first.
    TErrorCode Read(std::span<char> Buffer, std::size_t& Count) const;
    TErrorCode Write(std::string_view Bytes) const;
    TErrorCode Flush() const;
    TErrorCode Close();

private:
    static constexpr std::intptr_t Closed = -1;
    std::intptr_t Handle = Closed;
};

} // namespace quadrell::os
