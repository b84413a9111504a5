#pragma once

#include "Samples.h"
#include "layout/FmSetLayout.h"
#include "layout/Settings.h"
#include "support/FakeDesktop.h"
#include "support/FakeHost.h"
#include "support/Scratch.h"

namespace quadrell::test {

/// The settings dialog without windows, in the sample installation.
struct TDialogTest : testing::Test {
    TDialogTest() {
        samples::Install();
        Rec.Settings.DispImageId = Rec.Overlay.OverlayImageId = 1;
    }

    /// Calls SetFrameLayout. The user does Work in Form, and then clicks OK or Cancel.
    bool Run(
        const std::function<void()>& Work = [] {}, ui::TModalResult Answer = ui::mrOk) {
        Desktop.Users.push_front([&](ui::TForm& Shown) {
            Form = static_cast<TFormSetLayout*>(&Shown);
            Work();
            (Answer == ui::mrOk ? Form->BitBtnOk : Form->BitBtnCancel).Click();
        });
        return SetFrameLayout(Rec, 512, 12, 6);
    }

    /// Opens the control's menu and picks a command.
    void Choose(ui::TGraphicControl& Control, std::vector<std::wstring> Command) {
        Desktop.Command = std::move(Command);
        Control.RequestContextMenu({});
    }

    TScratch Scratch;
    TFakeHost Host;
    TFakeDesktop Desktop;
    TLayoutRecord Rec{};
    TFormSetLayout* Form = nullptr; ///< only during Work
};

} // namespace quadrell::test
