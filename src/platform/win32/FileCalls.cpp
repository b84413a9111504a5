/*
 * Carries out the file calls with the Win32 API. ToCode turns a failed call into the code from
 * GetLastError, so it has to run before another call can overwrite that. TFile keeps its handle as
 * an integer, which Open fills in and ToHandle turns back for each use.
 */
#include "platform/FileCalls.h"

#include "platform/win32/Handle.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quadrell::os {
namespace {

TErrorCode ToCode(BOOL Succeeded) {
    return Succeeded ? Success : static_cast<TErrorCode>(GetLastError());
}

HANDLE ToHandle(std::intptr_t Value) {
    return reinterpret_cast<HANDLE>(Value);
}

TErrorCode Open(const TPath& Path, DWORD Access, DWORD Sharing, DWORD Disposition, std::intptr_t& Handle) {
    HANDLE Opened = CreateFileW(Path.c_str(), Access, Sharing, nullptr, Disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Handle is set on failure too, to the integer form of INVALID_HANDLE_VALUE.
    Handle = reinterpret_cast<std::intptr_t>(Opened);
    return ToCode(Opened != INVALID_HANDLE_VALUE);
}

} // namespace

bool MeansMissing(TErrorCode Code) {
    // A malformed path or an absent drive cannot lead to a file, so these codes count as missing
    // too.
    constexpr std::array<TErrorCode, 7> Codes{ERROR_FILE_NOT_FOUND,      ERROR_PATH_NOT_FOUND, ERROR_INVALID_DRIVE,
                                              ERROR_INVALID_NAME,        ERROR_BAD_PATHNAME,   ERROR_DIRECTORY,
                                              ERROR_FILENAME_EXCED_RANGE};
    return std::ranges::find(Codes, Code) != Codes.end();
}

TErrorCode QueryStatus(const TPath& Path, TFileStatus& Status) {
    const DWORD Attributes = GetFileAttributesW(Path.c_str());
    if (Attributes == INVALID_FILE_ATTRIBUTES)
        return ToCode(FALSE);
    Status = {(Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0, (Attributes & FILE_ATTRIBUTE_READONLY) != 0};
    return Success;
}

TErrorCode MakeDirectory(const TPath& Path) {
    return ToCode(CreateDirectoryW(Path.c_str(), nullptr));
}

TErrorCode ListDirectory(const TPath& Path, std::vector<std::wstring>& Names) {
    WIN32_FIND_DATAW Entry{};
    HANDLE First = FindFirstFileW(JoinPath(Path, L"*").c_str(), &Entry);
    // Failure is INVALID_HANDLE_VALUE, not null, so it is tested before THandle takes over and
    // would pass it to FindClose.
    if (First == INVALID_HANDLE_VALUE)
        return ToCode(FALSE);
    const THandle<HANDLE, FindClose> Search(First);
    do
        Names.emplace_back(Entry.cFileName);
    while (FindNextFileW(Search.get(), &Entry));
    // The loop ends on an error as well as at the end of the list, and only this code tells them
    // apart. It is read before Search closes. Names found before an error stay in the list.
    return ToCode(GetLastError() == ERROR_NO_MORE_FILES);
}

TErrorCode RenameOver(const TPath& From, const TPath& To) {
    // Write-through makes the call wait until the move has reached the disk.
    return ToCode(MoveFileExW(From.c_str(), To.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

void Remove(const TPath& Path) {
    DeleteFileW(Path.c_str());
}

TPath GetWorkingDirectory() {
    // The first call counts the closing null and the second does not, so the resize drops it: 5
    // and then 4 for "C:\d".
    TPath Path(GetCurrentDirectoryW(0, nullptr), L'\0');
    Path.resize(GetCurrentDirectoryW(static_cast<DWORD>(Path.size()), Path.data()));
    return Path;
}

std::uint32_t GetProcessNumber() {
    return GetCurrentProcessId();
}

void Pause(std::uint32_t Milliseconds) {
    Sleep(Milliseconds);
}

TErrorCode TFile::OpenForReading(const TPath& Path) {
    // Others may go on writing, renaming or deleting the file while it is open here.
    return Open(Path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING, Handle);
}

TErrorCode TFile::Create(const TPath& Path) {
    // Sharing of 0 keeps others from opening the file until it is closed. An existing file is
    // emptied.
    return Open(Path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, Handle);
}

TErrorCode TFile::Read(std::span<char> Buffer, std::size_t& Count) const {
    DWORD Done = 0;
    const BOOL Succeeded = ReadFile(ToHandle(Handle), Buffer.data(), static_cast<DWORD>(Buffer.size()), &Done, nullptr);
    Count = Done;
    // At the end of a file ReadFile succeeds with a count of 0.
    return ToCode(Succeeded);
}

TErrorCode TFile::Write(std::string_view Bytes) const {
    DWORD Done = 0;
    if (!WriteFile(ToHandle(Handle), Bytes.data(), static_cast<DWORD>(Bytes.size()), &Done, nullptr))
        return ToCode(FALSE);
    // A short write is reported as a full disk.
    return Done == Bytes.size() ? Success : DiskFull;
}

TErrorCode TFile::Flush() const {
    return ToCode(FlushFileBuffers(ToHandle(Handle)));
}

TErrorCode TFile::Close() {
    // Handle is reset before the result is known, so a second call does nothing and succeeds.
    return Handle == Closed ? Success : ToCode(CloseHandle(ToHandle(std::exchange(Handle, Closed))));
}

} // namespace quadrell::os
