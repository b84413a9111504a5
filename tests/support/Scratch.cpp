#include "support/Scratch.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace quadrell::test {

namespace fs = std::filesystem;

TScratch::TScratch()
    : Previous(fs::current_path()),
      Root(fs::temp_directory_path() / ("quadrell-" + std::to_string(std::random_device()()))) {
    const fs::path Installation = Root / ToNative(L"一覧表");
    fs::create_directories(Installation / "Bin");
    fs::create_directories(Installation / "Datas" / "ComDatas");
    fs::current_path(Installation / "Bin");
}

TScratch::~TScratch() {
    std::error_code Ignored;
    fs::current_path(Previous, Ignored);
    for (const auto& Entry : fs::recursive_directory_iterator(Root, Ignored))
        fs::permissions(Entry, fs::perms::owner_write, fs::perm_options::add, Ignored);
    fs::remove_all(Root, Ignored);
}

fs::path ToNative(const std::wstring& Path) {
    return std::u16string(Path.begin(), Path.end()); // converted without the C library's locale
}

void PutFile(const std::wstring& Path, std::string_view Bytes) {
    fs::create_directories(fs::absolute(ToNative(Path)).lexically_normal().parent_path());
    std::ofstream File(ToNative(Path), std::ios::binary);
    File.exceptions(std::ios::failbit | std::ios::badbit);
    File << Bytes;
}

std::string GetFile(const std::wstring& Path) {
    std::ifstream File(ToNative(Path), std::ios::binary);
    File.exceptions(std::ios::failbit);
    return (std::ostringstream() << File.rdbuf()).str();
}

bool Exists(const std::wstring& Path) {
    return fs::exists(ToNative(Path));
}

void Delete(const std::wstring& Path) {
    fs::remove_all(ToNative(Path));
}

void MakeReadOnly(const std::wstring& Path) {
    fs::permissions(ToNative(Path), fs::perms::owner_read);
}

void MakeUnreadable(const std::wstring& Path) {
    fs::resize_file(ToNative(Path), 17'000'000);
}

std::vector<std::string> ListFileNames() {
    std::vector<std::string> Names;
    for (const auto& Entry : fs::recursive_directory_iterator(".."))
        if (Entry.is_regular_file())
            Names.push_back(Entry.path().filename().string());
    std::ranges::sort(Names);
    return Names;
}

std::string ReadKey(const std::wstring& Path, std::string_view Section, std::wstring_view Key) {
    return TIniFile(GetFile(Path)).Read(Section, Sjis(Key));
}

void WriteKey(const std::wstring& Path, std::string_view Section, std::wstring_view Key, std::wstring_view Value) {
    TIniFile Ini(GetFile(Path));
    Ini.Write(Section, Sjis(Key), Sjis(Value));
    PutFile(Path, Ini.ToText());
}

} // namespace quadrell::test
