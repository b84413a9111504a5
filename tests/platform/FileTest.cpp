/*
 * Checks path handling as pure string work and file handling against real files. The file tests
 * create a TScratch before they touch the disk and use relative paths throughout.
 */
#include "platform/File.h"

#include "support/Scratch.h"

#include <gmock/gmock.h>

namespace quadrell::test {
namespace {

using testing::ElementsAre;

TEST(Path, NamesFromOutsideCannotLeaveTheDirectory) {
    // Windows ignores blanks at the end of a path component, so ".. " still climbs, and device
    // names stay reserved with an extension.
    for (const wchar_t* Name : {L"", L"..", L"..\\a.ini", L"../a.ini", L"b\\..\\..\\a.ini", L".. \\a.ini", L"\\a.ini",
                                L"C:a.ini", L"a.ini:stream", L"nul", L"Com1.ini", L"con .txt"})
        EXPECT_EQ(JoinInside(L"Data", Name), std::nullopt) << Name;
    // Near misses that must pass: inner double dots, and Com without a digit.
    for (const std::wstring Name : {L"一覧表.ini", L"a..b.ini", L"site\\a.ini", L"Common.ini"})
        EXPECT_EQ(JoinInside(L"Data", Name), L"Data\\" + Name);
}

TEST(Path, DirectoryPartKeepsARoot) {
    const std::pair<const wchar_t*, const wchar_t*> Cases[] = {{L"a.ini", L""},
                                                               {L"\\a.ini", L"\\"},
                                                               {L"C:\\a.ini", L"C:\\"},
                                                               {L"C:a.ini", L"C:"},
                                                               {L"..\\表/a.ini", L"..\\表"}};
    for (const auto& [Path, Directory] : Cases)
        EXPECT_EQ(ExtractDirectory(Path), Directory);
}

TEST(File, IsReplacedWholeUnlessReadOnly) {
    const TScratch Scratch;
    ForceDirectories(L"..\\新規\\表");
    const TPath Path = L"../新規/表/a.ini";
    // Much longer than the next content, so a leftover tail would show.
    const std::string Large(100'000, 'x');
    SaveFile(Path, Large);
    EXPECT_EQ(LoadFile(Path, Large.size()), Large);
    SaveFile(Path, "short");

    MakeReadOnly(Path);
    EXPECT_THROW(SaveFile(Path, "refused"), TFileWriteError);
    EXPECT_EQ(GetFile(Path), "short");
    // A refused save must leave no second file behind.
    EXPECT_THAT(ListFileNames(), ElementsAre("a.ini"));
}

TEST(File, OnlyAMissingFileIsNoError) {
    const TScratch Scratch;
    EXPECT_FALSE(LoadIniFile(L"missing.ini"));
    EXPECT_FALSE(LoadIniFile(L"missing\\a.ini"));
    EXPECT_FALSE(LoadIniFile(L"..\\Datas"));
    PutFile(L"huge.ini", "");
    MakeUnreadable(L"huge.ini");
    // The file exists, so failing to read it is an error rather than an absence.
    EXPECT_THROW(LoadIniFile(L"huge.ini"), TFileError);
}

} // namespace
} // namespace quadrell::test
