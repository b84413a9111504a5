#pragma once

#include "support/BlankDesktop.h"
#include "ui/Menu.h"

#include <gmock/gmock.h>

#include <deque>

namespace quadrell::test {

/// A desktop without windows, on which the test plays the user.
struct TFakeDesktop : TBlankDesktop {
    ~TFakeDesktop() override { EXPECT_TRUE(Users.empty()) << "a form that was expected never came up"; }

    void RunModal(ui::TForm& Form) override {
        ASSERT_FALSE(Users.empty()) << "a form came up unexpectedly";
        const auto User = std::move(Users.front());
        Users.pop_front();
        User(Form);
    }

    const ui::TMenuItem* TrackMenu(const ui::TPopupMenu& Menu, ui::TWinControl&, ui::TPoint) override {
        ++MenusOpened;
        const ui::TMenuItem* Item = &Menu;
        for (const std::wstring& Caption : Command) {
            const auto Found = std::ranges::find(Item->Items, Caption, &ui::TMenuItem::Caption);
            if (Found == Item->Items.end() || !Found->Enabled)
                return nullptr;
            Item = &*Found;
        }
        return Item;
    }

    std::optional<ui::TFont> AskForFont(const ui::TFont&) override { return Font; }
    std::optional<ui::TColor> AskForColor(ui::TColor) override { return Color; }

    /// A box that shows this text must come up next. The user answers it with the key.
    void ExpectBox(const std::wstring& Text, int Key = ui::vkReturn) {
        Users.emplace_back([=](ui::TForm& Box) {
            std::wstring Shown;
            for (const ui::TControl* Control : ui::ListControls(Box))
                Shown += Control->GetText();
            EXPECT_THAT(Shown, testing::HasSubstr(Text));
            Box.PressKey(Key, 0);
        });
    }

    std::deque<std::function<void(ui::TForm&)>> Users; ///< what the user does in each form, in turn
    std::vector<std::wstring> Command;                 ///< the captions that the user picks in a menu and its submenu
    int MenusOpened = 0;
    std::optional<ui::TFont> Font; ///< the answers to the common dialogs
    std::optional<ui::TColor> Color;
};

} // namespace quadrell::test
