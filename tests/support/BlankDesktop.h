#pragma once

#include "ui/Form.h"

namespace quadrell::test {

/// A desktop without windows, whose user cancels everything. Its characters are half as wide as they are high.
struct TBlankDesktop : ui::TDesktop {
    int GetPixelsPerInch() override { return 96; }
    ui::TSize MeasureText(std::wstring_view Text, const ui::TFont& Font) override {
        const std::int64_t Height = Font.Height != 0 ? std::abs(std::int64_t{Font.Height}) : 16;
        return {Low32(std::ssize(Text) * (Height / 2)), Low32(Height)};
    }
    std::unique_ptr<ui::TPeer> CreatePeer(ui::TWinControl&) override { return nullptr; }
    void RunModal(ui::TForm& Form) override { Form.Close(ui::mrCancel); }
    const ui::TMenuItem* TrackMenu(const ui::TPopupMenu&, ui::TWinControl&, ui::TPoint) override { return nullptr; }
    std::optional<ui::TFont> AskForFont(const ui::TFont&) override { return std::nullopt; }
    std::optional<ui::TColor> AskForColor(ui::TColor) override { return std::nullopt; }
    void ShowHourglass(bool) override {}
};

} // namespace quadrell::test
