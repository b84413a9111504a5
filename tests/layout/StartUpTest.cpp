/*
 * Calls GetCurrentOrder as a host does at start-up and checks the record it fills, the notices it
 * sends and the files it makes. A test prepares Stored, writes it as the layout file and compares
 * Rec with what the file and the host's own fields should give. Rec starts as a pattern, which
 * makes bytes that must stay untouched visible.
 */
#include "layout/StartUp.h"

#include "layout/LayoutFile.h"
#include "layout/UnFileAcc.h"
#include "layout/UnImgIdPos.h"
#include "support/FakeHost.h"
#include "support/Records.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

namespace quadrell::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StartUp : testing::Test {
    // The surplus at the end shows that a longer file is accepted. Rec is not reset here, so
    // fields that a test sets in it beforehand act as the host's input.
    void StartFromFile(int Matrix = 512) {
        PutFile(LayoutPath, GetStoredPart(Stored) + "surplus bytes are ignored");
        GetCurrentOrder(Rec, Matrix, 12, 6);
    }

    TScratch Scratch;
    TFakeHost Host;
    TLayoutRecord Stored{};
    // The char in front moves Rec off the 8-byte boundary on which the struct starts, so the
    // library has to cope with a record at such an address.
    struct alignas(8) {
        char Misalign = 0;
        TLayoutRecord Rec = MakePatternRecord();
    } Memory;
    TLayoutRecord& Rec = Memory.Rec;
};

TEST_F(StartUp, WithoutAFileSendsANoticeAndSetsTheDefaultLayoutAndNothingElse) {
    // The expected record begins as a copy of the pattern, and the steps below change just what
    // the defaults may set. The values of 0x5A in the settings are fields that the defaults leave
    // alone.
    TLayoutRecord Expected = Rec;
    Expected.Settings = {2, 2, 2, 0, 0, 0, 0, 0, 0x5A, 0x5A, 0, 1, 0x5A, 0x5A, 2, 1};
    Expected.FrameCount = 4;
    Expected.PenColor = 0x00FFFF;
    ApplyBuiltinFrameTable(1024, 22, Expected);
    TOverlaySettings& Overlay = Expected.Overlay;
    Overlay.OverlayImageId = Overlay.OverlayLevelWidth = Overlay.OverlayGrayScale = Overlay.OverlayScano = 1;
    Overlay.Overlay50mmScale = Overlay.ScanoPos = 1;
    Overlay.OverlaySpare = Overlay.ScanoSliceLine = Overlay.GrayScaleType = 0;
    Overlay.ScanoMatrix = 128;
    for (int Entry = 0; Entry < 50; ++Entry)
        Overlay.IdPosTable[Entry].Visible = Entry != 16;
    InitPositionTables(Overlay, 12, 6);
    SetDrawOrder(Expected, {2, 3, 6, 5, 4, 1});

    GetCurrentOrder(Rec, 1024, 12, 6);
    EXPECT_TRUE(GetBytes(Rec) == GetBytes(Expected));
    EXPECT_THAT(Host.Notices, ElementsAre(L"レイアウト情報の読み込みでエラーが発生しました。(CODE = 2)\n"
                                          L"デフォルトのレイアウトにします。"));
    // The missing layout file is not written by the start-up, while the two definition files are
    // made.
    EXPECT_THAT(ListFileNames(), ElementsAre("FrIdDefault.ini", "FrIdViewerUses.ini"));
    EXPECT_EQ(ReadKey(UsesPath, "UserInformation", L"Version"), "V1.93");
    EXPECT_EQ(GetWorkbench().ErrorMode, 0U);
}

TEST_F(StartUp, ShortFileReportsCode38AndLeavesItsBytes) {
    // One byte less than the 8268 of a full file. Windows uses code 38 for reaching the end of a
    // file.
    PutFile(LayoutPath, std::string(8267, '\x07'));
    GetCurrentOrder(Rec, 512, 12, 6);
    EXPECT_THAT(Host.Notices, ElementsAre(HasSubstr(L"(CODE = 38)")));
    EXPECT_EQ(+Rec.Settings.Rows, 2);
    // The bytes that were read stay in the record, and the defaults go over them. This field has
    // no default and keeps its 7; byte 8267, which the file lacks, keeps the pattern.
    EXPECT_EQ(Rec.Settings.HighQuality, 7);
    EXPECT_EQ(GetBytes(Rec).substr(8266, 2), "\x07\x5A");
}

TEST_F(StartUp, WrittenLayoutComesBackWithoutRunTimeValues) {
    TLayoutRecord Written = MakePatternRecord();
    Written.Settings.Rows = 3;
    Written.Settings.Columns = -4; // stored values are not checked
    WriteLayoutFile(Written);
    EXPECT_EQ(GetFile(LayoutPath).size(), 8268U);

    Rec = {};
    GetCurrentOrder(Rec, 512, 12, 6);
    // The frame count is computed from the stored rows and columns, 3 × -4 = -12, and not checked
    // either.
    Written.FrameCount = -12;
    InitPositionTables(Written.Overlay, 12, 6);
    for (TFrameSlot& Slot : Written.Frames) {
        Slot.RunValue1 = Slot.RunValue2 = Slot.RunValue3 = -1;
        std::ranges::fill(Slot.RunFlags, 0);
    }
    // The last 1972 bytes are not part of the file and stay as the caller left them, here zero.
    EXPECT_TRUE(GetBytes(Rec) == GetStoredPart(Written) + std::string(1972, '\0'));
    EXPECT_THAT(Host.Notices, IsEmpty());
}

TEST_F(StartUp, PutsMeasurementsBeforeTheScanogram) {
    // When 4 comes before 5, the two change places. With duplicates the last of each counts: in 5,
    // 4, 9, 4, 0, 5 the entries at index 3 and 5 are swapped. Without a 4 nothing happens.
    const std::pair<TDrawOrder, TDrawOrder> Cases[] = {
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 5, 4, 6}},
        {{2, 3, 6, 5, 4, 1}, {2, 3, 6, 5, 4, 1}},
        {{5, 4, 9, 4, 0, 5}, {5, 4, 9, 5, 0, 4}},
        {{1, 2, 3, 0, 5, 6}, {1, 2, 3, 0, 5, 6}},
    };
    for (const auto& [Before, After] : Cases) {
        SetDrawOrder(Stored, Before);
        StartFromFile();
        EXPECT_EQ(GetDrawOrder(Rec), After);
        // The scanogram overlay is switched on exactly when the order had to be changed.
        EXPECT_EQ(Rec.Overlay.OverlayScano, Before != After);
    }
}

TEST_F(StartUp, CompletesScrollingAndAdjustsToANarrowHost) {
    using TChoices = std::array<std::int16_t, 3>; // scroll bar, wheel step, placement
    const struct {
        std::int16_t NarrowFlag2;
        TChoices Before, After;
    } Cases[] = {
        {0, {0, 9, 1}, {2, 1, 1}}, {1, {0, 9, 1}, {3, 1, 2}}, {1, {1, 9, 0}, {1, 9, 0}}, {2, {2, 9, 1}, {2, 9, 1}}};
    // A scroll bar mode of 0 means that the file has none yet. It becomes 2, or 3 when NarrowFlag2
    // is 1, and the wheel step is set to 1 with it. In the narrow case placement 1 turns into 2.
    // Modes already set, as in the last two cases, leave the three values alone.
    for (const auto& Case : Cases) {
        Stored.Settings.ScrollBarMode = Case.Before[0];
        Stored.Settings.MovePerDelta = Case.Before[1];
        Stored.Settings.ImageAreaPos = Case.Before[2];
        Rec.NarrowFlag1 = 1;
        Rec.NarrowFlag2 = Case.NarrowFlag2;
        StartFromFile();
        EXPECT_EQ((TChoices{Rec.Settings.ScrollBarMode, Rec.Settings.MovePerDelta, Rec.Settings.ImageAreaPos}),
                  Case.After);
    }
}

TEST_F(StartUp, LayoutOnlyReloadsTable22AfterAChangeOfMatrixAndMakesNoFile) {
    ChgFrameFormat(Stored, 512, 7);
    Stored.FrameTableMatrix = 512;
    Rec.LayoutMode = 1;
    StartFromFile(512);
    EXPECT_EQ(GetFrame(Rec, 3), GetFrame(Stored, 3));

    // The stored frames were made for 512. At 1024 table 22 is loaded over the first four slots,
    // while the fifth frame and the count of 9 still come from the file.
    StartFromFile(1024);
    EXPECT_EQ(GetFrame(Rec, 3), (TFrameRect{512, 512, 512, 512}));
    EXPECT_EQ(GetFrame(Rec, 4), GetFrame(Stored, 4));
    EXPECT_EQ(+Rec.FrameCount, 9);
    // The one file present is the layout file that the test itself has written.
    EXPECT_THAT(ListFileNames(), ElementsAre("FrameLayout.dat"));
}

TEST_F(StartUp, ReportsADefaultDefinitionThatCannotBeMade) {
    // A file in the place of the directory keeps the definition from being made. The layout itself
    // loads, so this is the sole notice.
    PutFile(L"../Datas/FrIdDatas", "a file where the directory should be");
    StartFromFile();
    EXPECT_THAT(Host.Notices, ElementsAre(L"画像ID表示情報の読み込みでエラーが発生しました。"));
}

} // namespace
} // namespace quadrell::test
