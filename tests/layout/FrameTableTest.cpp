/*
 * Checks how a layout record gets its frame rectangles, from built-in tables or from a table file,
 * and how the overlay positions follow from the font size. Most tests begin with a pattern record
 * and compare bytes with an untouched copy, so that a write to a wrong place shows up as well as a
 * wrong value. Table files are written as text into the scratch installation.
 */
#include "layout/UnFileAcc.h"
#include "layout/UnImgIdPos.h"
#include "support/Records.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

namespace quadrell::test {
namespace {

struct FrameTable : testing::Test {
    TScratch Scratch;
    TLayoutRecord Rec = MakePatternRecord();
    const TLayoutRecord Pattern = MakePatternRecord();
};

TEST_F(FrameTable, BuiltinTablesFillOnlyTheirOwnSlots) {
    // Last is the rectangle of the last frame as left, top, width and height. In format 2 at 1024
    // a single column of 512 is centred, hence the left edge (1024 - 512) / 2 = 256. A matrix of
    // 2048 gets the rectangles of 512.
    const struct {
        int Matrix, FormatNo, Rows, Columns;
        TFrameRect Last;
    } Cases[] = {
        {1024, 1, 1, 1, {0, 0, 1024, 1024}},   {512, 1, 1, 1, {0, 0, 512, 512}},
        {1024, 2, 2, 1, {256, 512, 512, 512}}, {512, 2, 2, 1, {128, 256, 256, 256}},
        {1024, 3, 1, 2, {512, 256, 512, 512}}, {512, 3, 1, 2, {256, 128, 256, 256}},
        {1024, 4, 2, 2, {512, 512, 512, 512}}, {2048, 4, 2, 2, {256, 256, 256, 256}},
        {1024, 5, 3, 2, {568, 682, 340, 340}}, {512, 5, 3, 2, {284, 341, 170, 170}},
        {1024, 6, 2, 3, {682, 568, 340, 340}}, {512, 6, 2, 3, {341, 284, 170, 170}},
        {1024, 7, 3, 3, {682, 682, 340, 340}}, {512, 7, 3, 3, {341, 341, 170, 170}},
        {1024, 8, 4, 4, {768, 768, 256, 256}}, {512, 8, 4, 4, {384, 384, 128, 128}},
        {1024, 9, 5, 5, {817, 817, 204, 204}}, {512, 9, 5, 5, {409, 409, 102, 102}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.Matrix << " format " << Case.FormatNo);
        // Without a fresh copy, slots filled by an earlier case would fail the comparison of the
        // rest.
        Rec = Pattern;
        ASSERT_TRUE(ChgFrameFormat(Rec, Case.Matrix, Case.FormatNo));
        const int Count = Case.Rows * Case.Columns;
        EXPECT_EQ((std::array<int, 3>{Rec.Settings.Rows, Rec.Settings.Columns, Rec.FrameCount}),
                  (std::array{Case.Rows, Case.Columns, Count}));
        EXPECT_EQ(GetFrame(Rec, Count - 1), Case.Last);
        // The run-time value in a filled slot keeps the pattern, which is the same in every slot.
        // The plus passes a value instead of a reference to the field.
        EXPECT_EQ(+Rec.Frames[Count - 1].RunValue1, +Pattern.Frames[0].RunValue1);
        // Rest is the offset of the first slot beyond the format, such as slot 4 for 2 × 2. From
        // there to its end the record must be unchanged.
        const std::size_t Rest = offsetof(TLayoutRecord, Frames) + Count * sizeof(TFrameSlot);
        EXPECT_TRUE(GetBytes(Rec).substr(Rest) == GetBytes(Pattern).substr(Rest));
    }
}

// The second frame tells the direction. At 512 it lies below the first (top 171), at 1024 to its
// right (left 568). Code 42 has no table and ends with the same rectangle as the 5 × 5 format.
TEST_F(FrameTable, OnlyTheSmallTable32RunsByColumnAndUnknownCodesGet25Frames) {
    ApplyBuiltinFrameTable(512, 32, Rec);
    EXPECT_EQ(GetFrame(Rec, 1), (TFrameRect{57, 171, 170, 170}));
    ApplyBuiltinFrameTable(1024, 32, Rec);
    EXPECT_EQ(GetFrame(Rec, 1), (TFrameRect{568, 2, 340, 340}));
    ApplyBuiltinFrameTable(512, 42, Rec);
    EXPECT_EQ(GetFrame(Rec, 24), (TFrameRect{409, 409, 102, 102}));
}

TEST_F(FrameTable, UnknownFormatNumberChangesNothing) {
    for (const int FormatNo : {0, 10, -1, INT32_MIN})
        EXPECT_FALSE(ChgFrameFormat(Rec, 512, FormatNo));
    EXPECT_TRUE(GetBytes(Rec) == GetBytes(Pattern));
}

TEST_F(FrameTable, FileGivesFramesByTheirCentre) {
    // Section and key names match in any case. The first four numbers are the source, the next
    // four the centre and size of the target; what follows the eighth is ignored.
    PutFile(Tables1024Path, "[sap012]\nHeader=3,ignored\nitem01=1,2,3,4,128,130,257,-257,ignored\n"
                            "Item02=0,0,0,0,10,10,0000000000000000512,4\nItem03=0,0,0,0,-2147483648,0,2,0\n");
    EXPECT_EQ(LoadFrameTable(1024, 12, 0, Rec), TFrameTableResult::Loaded);
    const TFrameSlot& First = Rec.Frames[0];
    EXPECT_EQ((TFrameRect{First.SrcCenterX, First.SrcCenterY, First.SrcWidth, First.SrcHeight}),
              (TFrameRect{1, 2, 3, 4}));
    // The edge is the centre minus half the size, rounded toward zero: 128 - 257 / 2 = 0 and 130 -
    // (-257 / 2) = 130 + 128 = 258.
    EXPECT_EQ(GetFrame(Rec, 0), (TFrameRect{0, 258, 257, -257}));
    EXPECT_EQ(GetFrame(Rec, 1), (TFrameRect{10, 8, 0, 4})); // a field is cut to 16 bytes
    // The left edge INT32_MIN - 1 wraps to INT32_MAX.
    EXPECT_EQ(GetFrame(Rec, 2), (TFrameRect{INT32_MAX, 0, 2, 0}));
    // The file at hand is for 1024. There is none for 512, and a missing file, unlike a damaged
    // one, leads to the built-in table.
    EXPECT_EQ(LoadFrameTable(512, 12, 0, Rec), TFrameTableResult::Builtin);
}

TEST_F(FrameTable, UnusableFileLeavesEverySlotAndHasNoFallback) {
    const std::string Good = "=1,1,1,1,1,1,1,1\n";
    std::string TooMany = "[Sap022]\nHeader=26\n";
    for (int Item = 1; Item <= 26; ++Item)
        TooMany += (Item < 10 ? "Item0" : "Item") + std::to_string(Item) + Good;
    const std::string Start = "[Sap022]\nHeader=2\nItem01" + Good;

    // In turn: no section for code 22, a missing second item, seven fields, an empty field, a
    // field that is no number, and 26 items, one more than 5 × 5. The line with the empty field
    // still holds eight numbers, so skipping the gap would wrongly accept it.
    for (const std::string& Text : {"[Sap011]\nHeader=1\nItem01" + Good, Start, Start + "Item02=1,1,1,1,1,1,1",
                                    Start + "Item02=1,1,1,,1,1,1,1,1", Start + "Item02=1,1,1,1,1,1,1,x", TooMany}) {
        PutFile(Tables512Path, Text);
        EXPECT_EQ(LoadFrameTable(512, 22, 0, Rec), TFrameTableResult::Unusable) << Text;
    }
    PutFile(Tables512Path, "[Sap022]\nHeader=0\n");
    EXPECT_EQ(LoadFrameTable(512, 22, 0, Rec), TFrameTableResult::Loaded);
    MakeUnreadable(Tables512Path);
    // The format number is known, so the call succeeds although no frame could be loaded. The
    // comparison below covers every load of this test, including the one with no items.
    EXPECT_TRUE(ChgFrameFormat(Rec, 512, 4));
    EXPECT_TRUE(GetBytes(Rec.Frames) == GetBytes(Pattern.Frames));
}

TEST(PositionTables, FollowTheFontMetricsAndTouchNothingElse) {
    // These hold for a font 12 high and 6 wide, counted from 511: 355 = 511 - 26 × 6, 439 = 511 -
    // 12 × 6, 499 = 511 - 12.
    const int Places[][2] = {{355, 499}, {1, 12},  {163, 0}, {439, 12},  {439, 24}, {1, 24},   {1, 96},   {1, 108},
                             {1, 60},    {1, 48},  {1, 72},  {439, 475}, {1, 84},   {1, 487},  {1, 499},  {475, 48},
                             {481, 367}, {1, 48},  {1, 36},  {1, 0},     {439, 0},  {54, 60},  {433, 60}, {439, 487},
                             {1, 451},   {1, 463}, {1, 475}, {1, 36},    {1, 120},  {85, 24},  {1, 60},   {1, 72},
                             {1, 84},    {1, 96},  {7, 249}, {499, 249}, {252, 13}, {252, 487}};
    TLayoutRecord Rec = MakePatternRecord();
    TLayoutRecord Expected = Rec;
    for (std::size_t Entry = 0; Entry < std::size(Places); ++Entry) {
        Expected.Overlay.IdPosTable[Entry].X = static_cast<std::int16_t>(Places[Entry][0]);
        Expected.Overlay.IdPosTable[Entry].Y = static_cast<std::int16_t>(Places[Entry][1]);
    }
    Expected.Overlay.IdPosTable[0].Width = 156;
    Expected.Overlay.IdPosTable[15].Width = 36;
    Expected.Overlay.WlPosTable[0] = {481, 72};
    Expected.Overlay.WlPosTable[1] = {481, 60};

    InitPositionTables(Rec.Overlay, 12, 6);
    EXPECT_EQ(GetBytes(Rec.Overlay), GetBytes(Expected.Overlay));
}

TEST(PositionTables, ExtremeMetricsWrap) {
    TOverlaySettings Overlay{};
    InitPositionTables(Overlay, 600, 3000);
    // (511 - 600) / 2 = -44, rounded toward zero.
    EXPECT_EQ(+Overlay.IdPosTable[34].Y, -44);
    // 511 - 26 × 3000 = -77489, which wraps in 16 bits to -11953; the width 78000 wraps to 12464.
    EXPECT_EQ(+Overlay.IdPosTable[0].X, -11953);
    EXPECT_EQ(+Overlay.IdPosTable[0].Width, 12464);
    InitPositionTables(Overlay, INT32_MIN, INT32_MAX);
    // Six times INT32_MIN is a multiple of 2 to the power of 32, so nothing is left of it.
    EXPECT_EQ(+Overlay.WlPosTable[0].Y, 0);
}

} // namespace
} // namespace quadrell::test
