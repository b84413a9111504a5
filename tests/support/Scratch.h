#pragma once

#include "text/Cp932.h"
#include "text/IniFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quadrell::test {

// Relative to the current directory, and spelled here a second time so that a changed name fails the tests.
inline const std::wstring LayoutPath = L"../Datas/ComDatas/FrameLayout.dat";
inline const std::wstring Tables512Path = L"../Datas/ComDatas/MlConf512.ini";
inline const std::wstring Tables1024Path = L"../Datas/ComDatas/MlConf1024.ini";
inline const std::wstring SimpleIdPath = L"../Datas/FrSimpleId/DispSimpleId.ini";
inline const std::wstring DataPath = L"../Datas/FrIdDatas/";
inline const std::wstring DefaultPath = DataPath + L"FrIdDefault.ini";
inline const std::wstring UsesPath = DataPath + L"FrIdViewerUses.ini";

/// An empty installation in a directory with a Japanese name. Its Bin is the current directory while it lives.
class TScratch {
public:
    TScratch();
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;
    ~TScratch();

private:
    std::filesystem::path Previous;
    std::filesystem::path Root;
};

/// Stored text from a literal.
inline std::string Sjis(std::wstring_view Text) {
    return ToCp932(Text);
}

std::filesystem::path ToNative(const std::wstring& Path);

/// Creates the directory if need be.
void PutFile(const std::wstring& Path, std::string_view Bytes);
std::string GetFile(const std::wstring& Path);
bool Exists(const std::wstring& Path);
void Delete(const std::wstring& Path);
void MakeReadOnly(const std::wstring& Path);

/// Too large to be read, which unlike missing permissions also stops root.
void MakeUnreadable(const std::wstring& Path);

/// Of every file in the installation, sorted.
std::vector<std::string> ListFileNames();

std::string ReadKey(const std::wstring& Path, std::string_view Section, std::wstring_view Key);
void WriteKey(const std::wstring& Path, std::string_view Section, std::wstring_view Key, std::wstring_view Value);

} // namespace quadrell::test
