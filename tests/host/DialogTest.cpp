// The main paths through the real windows. The detailed rules are tested natively.
#include "Samples.h"
#include "host/Host.h"

namespace quadrell::test {
namespace {

using testing::EndsWith;

// These parts are clicked or read by position and not by caption, so a change to the dialog's
// layout has to be carried over to these points.
constexpr POINT SkipCountUp{827, 338};
constexpr POINT OverlayTab{135, 11};
constexpr POINT PatientNumberLabel{415, 29};
constexpr POINT PatientNameLabel{415, 45};
constexpr POINT BirthDateCheck{174, 220};
constexpr POINT AgeRow{225, 234};
constexpr POINT OnTheSkull{629, 154};
constexpr POINT FirstChooserRow{150, 68};
constexpr POINT SimpleIdTab{195, 11};
constexpr POINT FirstSimpleLabel{225, 29};
constexpr POINT SecondSimpleLabel{225, 42};

// The samples are in place before Start reads the installation. DispImageId is set after it,
// because Start fills Rec.Settings.
struct Dialog : THostTest {
    Dialog() {
        samples::Install();
        Start();
        Rec.Settings.DispImageId = 1;
    }

    // The shown flag is the last field of an item's entry: one that ends in ",0,1" counts as
    // shown, one that ends in ",0,0" as hidden.
    static bool IsSavedAsShown(std::string_view Section, std::wstring_view Name) {
        return ReadKey(UsesPath, Section, Name).ends_with(",1");
    }
};

TEST_F(Dialog, OkStoresWhatWasClicked) {
    EXPECT_TRUE(RunDialog([](TUser& User) {
        for (const wchar_t* Caption : {L"３：３", L"縦方向", L"画像に重なる", L"スキップ表示あり"})
            User.Click(Caption);
        User.Click(SkipCountUp);
        User.Click(SkipCountUp);
        User.Click(L"OK");
    }));
    // The choice of 3 by 3 gives 9 frames. The plus turns the field into a plain number, which the
    // macro can take by reference and print as digits.
    EXPECT_EQ(+Rec.FrameCount, 9);
    EXPECT_EQ(+Rec.Settings.FrameOrder, 1);
    EXPECT_EQ(+Rec.Settings.ScrollBarMode, 3);
    EXPECT_EQ(+Rec.Settings.SkipCount, 3);

    // The exchange empties Rec, so the second Start can get the settings only from what the dialog
    // stored. They must match byte for byte.
    const std::string Stored = GetBytes(std::exchange(Rec, {}).Settings);
    Start();
    EXPECT_EQ(GetBytes(Rec.Settings), Stored);
}

// Moves by two tabs and one arrow from wherever the focus starts, so this also depends on the tab
// order and on the first focused control.
TEST_F(Dialog, KeysAloneStoreALayout) {
    EXPECT_TRUE(RunDialog([](TUser& User) { User.Press({VK_TAB, VK_TAB, VK_DOWN, VK_RETURN}); }));
    EXPECT_EQ(+Rec.FrameCount, 6);
}

TEST_F(Dialog, CancelEscapeAndTheCloseBoxStoreNothing) {
    const std::string Before = GetBytes(Rec);
    const TUser::TScript Ways[] = {[](TUser& User) { User.Click(L"キャンセル"); },
                                   [](TUser& User) { User.Press({VK_ESCAPE}); }, &TUser::ClickCloseBox};
    // Each way out comes after a click on another format, so there is a change to throw away. Rec
    // is shared by the three runs and compared once at the end.
    for (const TUser::TScript& Leave : Ways)
        EXPECT_FALSE(RunDialog([&](TUser& User) {
            User.Click(L"５：５");
            Leave(User);
        }));
    EXPECT_EQ(GetBytes(Rec), Before);
    EXPECT_FALSE(Exists(LayoutPath));
}

TEST_F(Dialog, OverlayItemsAreHiddenByMenuAndByCheckBox) {
    EXPECT_TRUE(RunDialog([](TUser& User) {
        User.Click(OverlayTab);
        EXPECT_GT(GetRValue(User.GetColorAt(OnTheSkull)), 200) << "the sample picture is on the screen";
        User.Click(PatientNumberLabel);
        // Control adds the second label to the selection, so the menu command that follows hides
        // both.
        User.Click(PatientNameLabel, VK_CONTROL);
        User.RightClick(PatientNameLabel);
        User.Press({'I'});
        User.Click(BirthDateCheck);
        User.Click(AgeRow);
        // The arrows move on from the clicked row, and the space bar acts on the row they reach.
        User.Press({VK_DOWN, VK_DOWN, VK_SPACE});
        User.Click(L"OK");
    }));
    for (const wchar_t* Name : {L"患者番号", L"患者名", L"生年月日", L"病院名"})
        EXPECT_FALSE(IsSavedAsShown("CT_PatInfo", Name)) << Name;
    EXPECT_FALSE(IsSavedAsShown("CT_ImgInfo", L"スライス番号")) << "with its group";
    EXPECT_TRUE(IsSavedAsShown("CT_PatInfo", L"検査コメント"));
    // The same item name exists for the other image type, and hiding it in the CT section must not
    // touch it there.
    EXPECT_TRUE(IsSavedAsShown("Scano_PatInfo", L"患者名"));
}

TEST_F(Dialog, ChooserBringsAnotherDefinitionIntoUse) {
    // A copy of the default definition that differs only in the file name it gives for itself,
    // which the in-use file must show afterwards.
    PutFile(DataPath + L"A表.ini", GetFile(DefaultPath));
    WriteKey(DataPath + L"A表.ini", "UserInformation", L"File", L"A表.ini");
    EXPECT_TRUE(RunDialog([](TUser& User) {
        User.Click(OverlayTab);
        // This edit is made before the switch and must be gone after it: the birth date ends up as
        // shown.
        User.Click(BirthDateCheck);
        User.Click(L"ファイル ...");
        EXPECT_EQ(User.GetFrontCaption(), L"ファイルを開く");
        User.DoubleClick(FirstChooserRow);
        User.Click(L"はい(&Y)");
        User.Click(L"OK");
    }));
    EXPECT_EQ(ReadKey(UsesPath, "UserInformation", L"File"), Sjis(L"A表.ini"));
    EXPECT_TRUE(IsSavedAsShown("CT_PatInfo", L"生年月日"));
}

TEST_F(Dialog, SimpleIdIsEditedByItsMenusAndWritten) {
    // The dialog is left by Cancel, so the result is false, yet the simple-ID file keeps the edits
    // because the write button has already saved them.
    EXPECT_FALSE(RunDialog([](TUser& User) {
        User.Click(SimpleIdTab);
        User.RightClick(SecondSimpleLabel);
        User.Press({VK_DOWN, VK_RETURN});
        User.RightClick(FirstSimpleLabel);
        User.Press({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
        EXPECT_EQ(User.GetFrontCaption(), L"X座標入力");
        // The typed 42 replaces the old coordinate and comes back as the second field of the entry
        // below.
        User.Press({'4', '2', VK_RETURN});
        User.Click(L"フォント ...");
        // Any caption but the dialog's own shows that the font chooser is in front; Escape then
        // closes just that window.
        EXPECT_NE(User.GetFrontCaption(), L"レイアウト設定");
        User.Press({VK_ESCAPE});
        User.Click(L"書き込み");
        User.Click(L"キャンセル");
    }));
    EXPECT_EQ(ReadKey(SimpleIdPath, "Def_Used22", L"患者番号＋スライス番号"), "1,42,1,0,0,26,1");
    EXPECT_THAT(ReadKey(SimpleIdPath, "Def_Used22", L"患者名"), EndsWith(",0"));
}

} // namespace
} // namespace quadrell::test
