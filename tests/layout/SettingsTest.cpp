/*
 * Opens the settings dialog on a record, works its controls in a script and then checks the
 * record, the layout file and the notices. Run takes the script and closes the dialog afterwards,
 * with OK unless told otherwise; it returns true for OK and false for Cancel. Since the record
 * outlives a Run, a second Run in the same test starts with what the first one stored.
 */
#include "support/DialogTest.h"
#include "support/Records.h"

namespace quadrell::test {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::EndsWith;

struct Settings : TDialogTest {
    std::vector<std::wstring> ListTabs() const {
        std::vector<std::wstring> Captions;
        for (const TTabSheet* Page : Form->PageCtrl.GetShownPages())
            Captions.push_back(Page->GetText());
        return Captions;
    }
};

// The scanogram matrix becomes 128 although the dialog is cancelled, so the expected record
// differs in that one field. The click on another format must leave no trace in the record or in
// the files.
TEST_F(Settings, CancelStoresNothingButTheScanogramMatrix) {
    TLayoutRecord Expected = Rec;
    Expected.Overlay.ScanoMatrix = 128;
    const std::string Uses = GetFile(UsesPath);
    EXPECT_FALSE(Run([&] { Form->RadioBtnFmt55.Click(); }, mrCancel));
    EXPECT_EQ(GetBytes(Rec), GetBytes(Expected));
    EXPECT_FALSE(Exists(LayoutPath));
    EXPECT_EQ(GetFile(UsesPath), Uses);
}

TEST_F(Settings, EachControlStoresItsOwnField) {
    // Each control gets one change, and the settings are then compared as a whole. A control that
    // wrote to a neighbouring field would thus be noticed.
    EXPECT_TRUE(Run([&] {
        for (TButtonControl* Button : std::initializer_list<TButtonControl*>{
                 &Form->RadioButtonArCenter, &Form->RadioBtnFmt32, &Form->RadioButtonHori, &Form->CheckBoxRefScanoFrm,
                 &Form->CheckBoxSkip, &Form->CheckBoxHighQuality, &Form->RdoBtnScrlOverlap, &Form->ChkBoxGray})
            Button->Click();
        Form->SpinEditSkipCnt.Step(1);
        Form->SpinEditMovePerDelta.SetText(L"42");
        Form->RadioGrpGrayType.SetItemIndex(1);
    }));
    EXPECT_EQ(GetBytes(Rec.Settings), GetBytes(TLayoutSettings{1, 2, 3, 1, 0, 1, 1, 0, 0, 0, 1, 2, 1, 0, 3, 42}));
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first one.
    EXPECT_EQ(GetBytes(Rec.Overlay).substr(0, 4), std::string("\1\0\1\0", 4));
    EXPECT_EQ(+Rec.Overlay.GrayScaleType, 1);
    EXPECT_EQ(+Rec.FrameCount, 6);
    // Three rows of two columns give six frames, and the last one is that of the built-in 3 × 2
    // table for 512.
    EXPECT_EQ(GetFrame(Rec, 5), (TFrameRect{284, 341, 170, 170}));
    EXPECT_EQ(+Rec.Overlay.WlPosTable[0].Y, 72);
    EXPECT_EQ(+Rec.Overlay.IdPosTable[37].Visible, 0) << "the marks follow entry 22";
    EXPECT_EQ(+Rec.Overlay.IdPosTable[38].Visible, 1);
    EXPECT_EQ(GetFile(LayoutPath).substr(0, 1868), GetBytes(Rec).substr(0, 1868));

    Run([&] { Form->RadioBtnFmt11.Click(); });
    EXPECT_EQ(+Rec.Settings.RefScanoFirst, 0) << "a single frame cannot be given to the scanogram";
}

// The pattern fills the record with 0x5A bytes, far above most ranges: the wheel step ends at 99
// and the scanogram matrix at 512. The fields that still read 0x5A, the pen colour, the draw order
// and the part behind the stored size are passed through unchanged.
TEST_F(Settings, ValuesOutOfRangeAreStoredClamped) {
    Rec = MakePatternRecord();
    EXPECT_TRUE(Run());
    const TLayoutSettings Clamped{2, 2, 2, 1, 2, 1, 1, 1, 0x5A, 1, 1, 10, 1, 0x5A, 1, 99};
    EXPECT_EQ(GetBytes(Rec.Settings), GetBytes(Clamped));
    EXPECT_EQ(+Rec.PenColor, 0x5A5A5A5A);
    EXPECT_EQ(+Rec.Overlay.ScanoPos, 3);
    EXPECT_EQ(+Rec.Overlay.ScanoMatrix, 512);
    EXPECT_EQ(GetDrawOrder(Rec), GetDrawOrder(MakePatternRecord()));
    EXPECT_EQ(GetBytes(Rec).substr(QUADRELL_STORED_SIZE), GetBytes(MakePatternRecord()).substr(QUADRELL_STORED_SIZE));

    // The second run tries the lower ends: -4 becomes -1 and -3 becomes 1.
    Rec.Overlay.GrayScaleType = -4;
    Rec.Settings.MovePerDelta = -3;
    Run();
    EXPECT_EQ(+Rec.Overlay.GrayScaleType, -1);
    EXPECT_EQ(+Rec.Settings.MovePerDelta, 1);
}

TEST_F(Settings, ReadOnlyLayoutFileGivesANoticeAndStillTrue) {
    PutFile(LayoutPath, "kept");
    MakeReadOnly(LayoutPath);
    EXPECT_TRUE(Run());
    // 5 is the Windows code for denied access. The failed write is reported, yet the dialog still
    // counts as confirmed.
    EXPECT_THAT(Host.Notices, ElementsAre(EndsWith(L"(CODE = 5)")));
    EXPECT_EQ(GetFile(LayoutPath), "kept");
}

TEST_F(Settings, PenColorIsListedOrCustom) {
    // A colour has its red in the lowest byte, so 0x0000FF is the red of the list.
    Rec.PenColor = 0x0000FF;
    Run([&] {
        EXPECT_EQ(Form->ColorBoxPen.GetSelectedText(), L"赤");
        // Entry 0 asks for a colour of the user's own. While Desktop.Color is not set the question
        // counts as cancelled, and the selection must go back to the former entry.
        Form->ColorBoxPen.Pick(0); // and cancelled
        EXPECT_EQ(Form->ColorBoxPen.GetSelectedText(), L"赤");
        Desktop.Color = 0xA0B0C0;
        Form->ColorBoxPen.Pick(0);
    });
    EXPECT_EQ(+Rec.PenColor, 0xA0B0C0);
    // 0xA0B0C0 is not in the list, so the next dialog shows it as the custom entry.
    Run([&] { EXPECT_EQ(Form->ColorBoxPen.GetSelectedText(), L"カスタム..."); });
}

// The first entry, 2, is picked and moved. Up at the top and a drop at -1 are the edge cases; the
// drop at 4 decides where it ends. The others keep their order: 3, 6, 5, 4, then 2, then 1.
TEST_F(Settings, DrawOrderFollowsItsHiddenList) {
    SetDrawOrder(Rec, {2, 3, 6, 5, 4, 1});
    Run([&] {
        Form->ListBoxOrder.Pick(0);
        Form->SpeedButtonUp.OnClick();
        Form->SpeedButtonDown.OnClick();
        Form->ListBoxOrder.OnDragDrop(-1);
        Form->ListBoxOrder.OnDragDrop(4);
    });
    EXPECT_EQ(GetDrawOrder(Rec), (TDrawOrder{3, 6, 5, 4, 2, 1}));
}

TEST_F(Settings, TabsFollowTheHostAndTheImageIdBox) {
    Rec.HideSimpleIdTab = 1;
    Run([&] {
        EXPECT_THAT(ListTabs(), ElementsAre(L"配置/表示順序", L"オーバーレイ"));
        EXPECT_FALSE(Form->MemoWarning.IsVisible());
        // The click turns the box off, and the overlay tab goes with it while the dialog is open.
        Form->CheckBoxDispImgId.Click();
        EXPECT_THAT(ListTabs(), ElementsAre(L"配置/表示順序"));
    });
    EXPECT_TRUE(Exists(SimpleIdPath));
}

TEST_F(Settings, EditorsThatCannotBeSetUpAreHiddenAndTheRestWorks) {
    // Both editors are blocked: one by a uses file with nothing but an empty section, the other by
    // a file that takes the place of its directory. The layout must still be stored, and the
    // damaged file must stay as it is.
    PutFile(UsesPath, "[Def_Font]");
    PutFile(L"../Datas/FrSimpleId", "a file where the directory should be");
    EXPECT_TRUE(Run([&] {
        EXPECT_THAT(ListTabs(), ElementsAre(L"配置/表示順序"));
        EXPECT_TRUE(Form->MemoWarning.IsVisible());
    }));
    EXPECT_EQ(GetFile(UsesPath), "[Def_Font]");
    EXPECT_TRUE(Exists(LayoutPath));
}

TEST_F(Settings, LayoutOnlyModeHasOneTabAndTouchesNoFile) {
    // With the data directory gone, an attempt to read or make a file there would show.
    Delete(DataPath);
    Rec.LayoutMode = 1;
    EXPECT_TRUE(Run([&] {
        EXPECT_THAT(ListTabs(), ElementsAre(L"配置/表示順序"));
        EXPECT_FALSE(Form->GrpBxScrlBar.IsVisible() || Form->MemoWarning.IsVisible());
    }));
    EXPECT_EQ(+Rec.FrameCount, 4);
    EXPECT_THAT(ListFileNames(), testing::IsEmpty());
}

TEST_F(Settings, NarrowFormKeepsAChoiceThatItDoesNotShow) {
    Rec.NarrowFlag1 = Rec.NarrowFlag2 = 1;
    // Both choices belong to radio buttons that a narrow form hides. The placement gets no click
    // and must survive; the scroll bar mode is replaced, because another button of its group is
    // clicked.
    Rec.Settings.ImageAreaPos = apCenter;
    Rec.Settings.ScrollBarMode = sbBeside;
    Run([&] {
        EXPECT_FALSE(Form->RadioButtonArCenter.IsVisible() || Form->RdoBtnScrlSide.IsVisible());
        EXPECT_EQ(Form->RadioButtonArRight.GetBounds().Left, 250);
        Form->RdoBtnScrlOverlap.Click();
    });
    EXPECT_EQ(+Rec.Settings.ImageAreaPos, apCenter);
    EXPECT_EQ(+Rec.Settings.ScrollBarMode, sbOver);
}

} // namespace
} // namespace quadrell::test
