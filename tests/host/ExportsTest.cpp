/*
 * Calls the exports of the built DLL by name, without a user at the dialog, and checks their
 * results, what they write into the record and onto the disk, and which notices reach the host
 * window. The fixture gives each test its own window, scratch installation and record, so no test
 * builds on another. Start has to run before the notices are looked at, since it is the call that
 * sends them here. The file tests hold handles open themselves to bring about sharing conflicts.
 */
#include "host/Host.h"

namespace quadrell::test {
namespace {

using Exports = THostTest;

TEST_F(Exports, StartsWithANoticeAndSwitchesTheFormat) {
    // One byte longer than the version text. The last byte must still be FF afterwards, which
    // shows that seven characters are written and no terminating zero.
    std::string Version(8, '\xFF');
    Get<TGetVersionNo>("GetVersionNo")(Version.data());
    EXPECT_EQ(Version, "2.0.9.6\xFF");

    EXPECT_TRUE(Start());
    // Code 2 is the Windows error for a file that was not found, as is to be expected in an empty
    // installation. The start still succeeds.
    EXPECT_THAT(Notices, testing::ElementsAre(testing::HasSubstr(L"(CODE = 2)\n")));
    EXPECT_EQ(ReadKey(UsesPath, "UserInformation", L"Version"), "V1.93");
    EXPECT_TRUE(Get<TChgFrameFormat>("ChgFrameFormat")(&Rec, 512, 5));
    EXPECT_EQ(GetFrame(Rec, 1), (TFrameRect{57, 171, 170, 170}));

    Get<TInitIdPosTable>("InitIdPosTable")(Rec.Overlay.IdPosTable, -1, 20, 10);
    Get<TInitWlPosTable>("InitWlPosTable")(&Rec.Overlay, 20, 10);
    EXPECT_EQ(+Rec.Overlay.IdPosTable[0].Width, 260);
    EXPECT_EQ(+Rec.Overlay.WlPosTable[0].Y, 120);
}

TEST_F(Exports, VersionResourceAgreesWithGetVersionNo) {
    // Seven characters fit exactly, because GetVersionNo adds no terminator.
    std::string Version(7, '\0');
    Get<TGetVersionNo>("GetVersionNo")(Version.data());

    std::vector<char> Resource(GetFileVersionInfoSizeW(L"Quadrell.dll", nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(L"Quadrell.dll", 0, Resource.size(), Resource.data()));
    VS_FIXEDFILEINFO* Info = nullptr;
    UINT Size = 0;
    ASSERT_TRUE(VerQueryValueW(Resource.data(), L"\\", reinterpret_cast<void**>(&Info), &Size));
    // Each DWORD packs two numbers of 16 bits, high half first: 0x00020000 is spelt 2.0 and
    // 0x00090006 is spelt 9.6.
    const auto Spell = [](DWORD Pair) { return std::to_string(HIWORD(Pair)) + "." + std::to_string(LOWORD(Pair)); };
    EXPECT_EQ(Spell(Info->dwFileVersionMS) + "." + Spell(Info->dwFileVersionLS), Version);
}

TEST_F(Exports, TakesCodePage932PathsAndNullPointers) {
    // In code page 932 the second byte of 表 is 5C, the same as a backslash, so code that splits
    // the path byte by byte would cut the name in two.
    EXPECT_TRUE(Get<TMakeDetailIdDefault>("MakeDetailIdDefault")(Sjis(L"表\\FrIdDefault.ini").c_str()));
    EXPECT_TRUE(Get<TMakeUsesIniFile>("MakeUsesIniFile")(Sjis(L"表\\Uses.ini").c_str()));
    EXPECT_TRUE(Exists(L"表/Uses.ini"));
    EXPECT_FALSE(Get<TMakeUsesIniFile>("MakeUsesIniFile")(nullptr));
    EXPECT_FALSE(Get<TGetCurrentOrder>("GetCurrentOrder")(nullptr, 512, 12, 6));
    EXPECT_FALSE(Get<TSetFrameLayout>("SetFrameLayout")(nullptr, 512, 12, 6));
}

TEST_F(Exports, WriteWaitsForAReaderThatHoldsTheFileForAMoment) {
    // The first reader shares everything, even deletion; the second shares nothing, so the write
    // cannot succeed until the handle is closed after 150 ms.
    for (const DWORD Sharing : {FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0}) {
        PutFile(DefaultPath, "old");
        HANDLE Held = CreateFileW(DefaultPath.c_str(), GENERIC_READ, Sharing, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(Held, INVALID_HANDLE_VALUE);
        std::thread Reader([Held] {
            Sleep(150);
            CloseHandle(Held);
        });
        EXPECT_TRUE(Get<TMakeDetailIdDefault>("MakeDetailIdDefault")(Sjis(DefaultPath).c_str()));
        // Joined before the next round, which writes the same file, and because a thread destroyed
        // while joinable ends the process.
        Reader.join();
        // The single name shows that no temporary file stays behind.
        EXPECT_THAT(ListFileNames(), testing::ElementsAre("FrIdDefault.ini"));
        EXPECT_THAT(GetFile(DefaultPath), testing::StartsWith("[UserInformation]"));
    }
}

TEST_F(Exports, LockedFilesFailAndStayAsTheyWere) {
    // Sharing mode 0 makes each further attempt to open the file fail for as long as the handle
    // lives.
    const auto Lock = [](const std::wstring& Path) {
        PutFile(Path, "kept");
        return CreateFileW(Path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    };
    const std::array Locks{Lock(LayoutPath), Lock(DefaultPath)};
    EXPECT_TRUE(Start());
    EXPECT_FALSE(Get<TMakeDetailIdDefault>("MakeDetailIdDefault")(Sjis(DefaultPath).c_str()));
    // Released before the checks, as GetFile could not read a file that is still locked.
    std::ranges::for_each(Locks, CloseHandle);
    // Code 32 is the Windows sharing violation. Only one notice is expected, though two files are
    // locked.
    EXPECT_THAT(Notices, testing::ElementsAre(testing::HasSubstr(L"(CODE = 32)")));
    EXPECT_EQ(GetFile(DefaultPath), "kept");
    EXPECT_THAT(ListFileNames(), testing::ElementsAre("FrIdDefault.ini", "FrameLayout.dat"));
}

} // namespace
} // namespace quadrell::test
