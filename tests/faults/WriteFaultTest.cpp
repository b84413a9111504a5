// Every operation that writes a file, with each of its file calls failing in turn.
#include "faults/FailingCalls.h"
#include "layout/LayoutFile.h"
#include "layout/StartUp.h"
#include "overlay/DefinitionFiles.h"
#include "support/EditorTest.h"

namespace quadrell::test {
namespace {

using TContent = std::optional<std::string>; ///< none for a missing file

/// Whether the operation reported success. None for one that reports nothing.
using TReport = std::optional<bool>;

// Keeps a missing file apart from an empty one.
TContent GetContent(const std::wstring& Path) {
    return Exists(Path) ? TContent(GetFile(Path)) : std::nullopt;
}

struct WriteFault : TEditorTest {
    // Runs Operation once undisturbed to learn the new content, then again from the old state with
    // call 1, 2, 3 and so on failing. Operation must therefore be repeatable and must change the
    // file.
    static void Sweep(const std::wstring& Path, const std::function<TReport()>& Operation) {
        const TContent Old = GetContent(Path);
        ASSERT_TRUE(Operation().value_or(true));
        const TContent New = GetContent(Path);
        ASSERT_NE(New, Old);

        int Failures = 0;
        for (int N = 1;; ++N) {
            SCOPED_TRACE("call " + std::to_string(N));
            // Restored before the fault is set, so that this cannot use up the count.
            Old ? PutFile(Path, *Old) : Delete(Path);
            const TFailingCall Fault(N);
            const TReport Report = Operation();
            // Operation made fewer than N calls, so each of them has had its turn.
            if (!TFailingCall::HasStruck())
                break;
            // The fault has struck by now, so this reading is not disturbed.
            const TContent Now = GetContent(Path);
            // The file must be wholly old or wholly new, never cut short.
            ASSERT_TRUE(Now == Old || Now == New);
            // A report of success must mean that the new content is there. With no report, the
            // comparison holds by itself.
            EXPECT_EQ(Report.value_or(Now == New), Now == New);
            EXPECT_THAT(ListFileNames(), testing::Not(testing::Contains(testing::EndsWith(".tmp"))));
            Failures += Now == Old;
        }
        EXPECT_GE(Failures, 5) << "creating, writing, flushing, closing and renaming";
    }
};

TEST_F(WriteFault, DefaultDefinition) {
    PutFile(DefaultPath, "old");
    Sweep(DefaultPath, [] { return MakeDetailIdDefault(DefaultPath); });
}

TEST_F(WriteFault, NewInUseFile) {
    Delete(UsesPath);
    Sweep(UsesPath, [] { return MakeUsesIniFile(UsesPath); });
}

TEST_F(WriteFault, Upgrade) {
    Sweep(UsesPath, [] { return UpgradeUsesIniFile(UsesPath); });
}

TEST_F(WriteFault, FirstStart) {
    Delete(DefaultPath);
    Sweep(DefaultPath, [&] {
        // Deleted in each round, not just once before the sweep.
        Delete(DataPath);
        GetCurrentOrder(Rec, 512, 12, 6);
        // Taking the notices out lets each round start with none. Only this one counts as failure.
        return std::ranges::count(std::exchange(Host.Notices, {}),
                                  L"画像ID表示情報の読み込みでエラーが発生しました。") == 0;
    });
}

TEST_F(WriteFault, LayoutFile) {
    PutFile(LayoutPath, "old");
    Sweep(LayoutPath, [&] {
        WriteLayoutFile(Rec);
        // Here a notice of whatever kind counts as failure.
        return std::exchange(Host.Notices, {}).empty();
    });
}

TEST_F(WriteFault, NewSimpleIdFile) {
    TDispSimpleId Definition(96);
    Definition.FileName = SimpleIdPath;
    Sweep(SimpleIdPath, [&] {
        Delete(L"../Datas/FrSimpleId");
        return Definition.EnsureFile();
    });
}

TEST_F(WriteFault, SimpleIdWriteButton) {
    Run([&] {
        Sweep(SimpleIdPath, [&] {
            Choose(Form->FrmSimpleId1.GetLabel(1), {L"右寄せ"});
            Desktop.ExpectBox(L"エラー");
            Form->FrmSimpleId1.BtnWrite.Click();
            // The expected box stays in Users if it never came up, so a remaining entry means
            // success. It is taken out for the next round.
            return !std::exchange(Desktop.Users, {}).empty(); // no box came up
        });
    });
}

TEST_F(WriteFault, OverlaySave) {
    Edit([&] {
        // Makes a change to save, since Sweep requires the new content to differ.
        GetItem(13).ListItem->SetChecked(false);
        Sweep(UsesPath, [&] {
            GetEditor().BbtnOKClick();
            // The click returns nothing to judge by, so Sweep looks only at the files.
            return TReport();
        });
    });
}

} // namespace
} // namespace quadrell::test
