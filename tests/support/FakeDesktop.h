#pragma once

#include "ui/Form.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <deque>

namespace quadrell::test {

/// A desktop without windows, on which the test plays the user.
struct TFakeDesktop : ui::TDesktop {
    ~TFakeDesktop() override { EXPECT_TRUE(Users.empty()) << "a form that was expected never came up"; }

    int GetPixelsPerInch() override { return 96; }
    ui::TSize MeasureText(std::wstring_view Text, const ui::TFont& Font) override {
        const int Height = Font.Height != 0 ? std::abs(Font.Height) : 16;
        return {static_cast<int>(Text.size()) * (Height / 2), Height};
    }
    std::unique_ptr<ui::TPeer> CreatePeer(ui::TWinControl&) override { return nullptr; }
    void RunModal(ui::TForm& Form) override {
        ASSERT_FALSE(Users.empty()) << "a form came up unexpectedly";
        const auto User = std::move(Users.front());
        Users.pop_front();
        User(Form);
    }
    const ui::TMenuItem* TrackMenu(const ui::TPopupMenu& Menu, ui::TWinControl&, ui::TPoint) override {
        const auto Found = std::ranges::find(Menu.Items, Command, &ui::TMenuItem::Caption);
        return Found != Menu.Items.end() ? &*Found : nullptr;
    }
    std::optional<ui::TFont> AskForFont(const ui::TFont&) override { return std::nullopt; }
    std::optional<ui::TColor> AskForColor(ui::TColor) override { return std::nullopt; }
    void ShowHourglass(bool) override {}

    std::deque<std::function<void(ui::TForm&)>> Users; ///< what the user does in each form, in turn
    std::wstring Command;                              ///< the caption that the user picks in a menu
};

} // namespace quadrell::test
