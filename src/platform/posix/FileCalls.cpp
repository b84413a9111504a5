/*
 * Carries out the file calls with POSIX functions, for paths in Windows form. ToNative turns each
 * path passed in into UTF-8 with forward slashes, and ToCode maps errno to the codes that callers
 * see. Names and the working directory go the other way, through Decode.
 */
#include "platform/FileCalls.h"

#include "text/posix/Iconv.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace quadrell::os {
namespace {

constexpr TErrorCode GeneralFailure = 31;

// Reads errno on failure, so it has to run before another call can overwrite it.
TErrorCode ToCode(bool Succeeded) {
    if (Succeeded)
        return Success;
    switch (errno) {
    case ENOENT:
    // A path that leads through a plain file, or is too long to exist, counts as missing.
    case ENOTDIR:
    case ENAMETOOLONG:
        return FileNotFound;
    case EACCES:
    case EISDIR:
        return AccessDenied;
    case ENOSPC:
        return DiskFull;
    default:
        return GeneralFailure;
    }
}

/// Windows resolves ".." in the text of a path, before it looks at the disk.
std::string ToNative(TPath Path) {
    // "a\b\..\c" becomes "a/c", whether or not b exists.
    std::ranges::replace(Path, L'\\', L'/');
    return std::filesystem::path(Encode("UTF-8", Path)).lexically_normal();
}

} // namespace

bool MeansMissing(TErrorCode Code) {
    return Code == FileNotFound;
}

TErrorCode QueryStatus(const TPath& Path, TFileStatus& Status) {
    struct stat Facts {};
    if (stat(ToNative(Path).c_str(), &Facts) != 0)
        return ToCode(false);
    // Read-only means that the owner's write bit is clear, whoever runs the process.
    Status = {S_ISDIR(Facts.st_mode), (Facts.st_mode & S_IWUSR) == 0};
    return Success;
}

TErrorCode MakeDirectory(const TPath& Path) {
    return ToCode(mkdir(ToNative(Path).c_str(), 0777) == 0);
}

TErrorCode ListDirectory(const TPath& Path, std::vector<std::wstring>& Names) {
    const std::unique_ptr<DIR, int (*)(DIR*)> Directory(opendir(ToNative(Path).c_str()), closedir);
    if (!Directory)
        return ToCode(false);
    // readdir also returns "." and "..", so they are among the names.
    while (const dirent* Entry = readdir(Directory.get()))
        Names.push_back(Decode("UTF-8", Entry->d_name));
    std::ranges::sort(Names); // as NTFS lists them
    return Success;
}

TErrorCode RenameOver(const TPath& From, const TPath& To) {
    return ToCode(std::rename(ToNative(From).c_str(), ToNative(To).c_str()) == 0);
}

void Remove(const TPath& Path) {
    unlink(ToNative(Path).c_str());
}

TPath GetWorkingDirectory() {
    // Throws on failure, as it has no error code to return.
    return Decode("UTF-8", std::filesystem::current_path().native());
}

std::uint32_t GetProcessNumber() {
    return getpid();
}

void Pause(std::uint32_t Milliseconds) {
    usleep(Milliseconds * 1000);
}

TErrorCode TFile::OpenForReading(const TPath& Path) {
    Handle = open(ToNative(Path).c_str(), O_RDONLY | O_CLOEXEC);
    // Unlike Windows, POSIX opens a directory and fails only when it is read.
    char Unused = 0;
    // Reading zero bytes leaves the position alone, yet fails with EISDIR on a directory, which
    // ToCode reports as AccessDenied. The handle is still set then.
    return ToCode(Handle != Closed && read(static_cast<int>(Handle), &Unused, 0) == 0);
}

TErrorCode TFile::Create(const TPath& Path) {
    Handle = open(ToNative(Path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return ToCode(Handle != Closed);
}

TErrorCode TFile::Read(std::span<char> Buffer, std::size_t& Count) const {
    const ssize_t Done = read(static_cast<int>(Handle), Buffer.data(), Buffer.size());
    // A failed read returns -1, which must not turn into a huge unsigned count. Success with a
    // count of 0 marks the end of the file.
    Count = std::max<ssize_t>(Done, 0);
    return ToCode(Done >= 0);
}

TErrorCode TFile::Write(std::string_view Bytes) const {
    const ssize_t Done = write(static_cast<int>(Handle), Bytes.data(), Bytes.size());
    if (Done < 0)
        return ToCode(false);
    // A short write counts as a full disk, and the rest is not tried again.
    return Done == std::ssize(Bytes) ? Success : DiskFull;
}

TErrorCode TFile::Flush() const {
    return ToCode(fsync(static_cast<int>(Handle)) == 0);
}

TErrorCode TFile::Close() {
    // Handle is reset before the result is known, so a second call succeeds and cannot close a
    // descriptor that has since been given to another file.
    return ToCode(Handle == Closed || close(static_cast<int>(std::exchange(Handle, Closed))) == 0);
}

} // namespace quadrell::os
