#include "support/BlankDesktop.h"
#include "ui/Buttons.h"
#include "ui/Edits.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

namespace quadrell::test {
namespace {

using namespace ui;

struct Keyboard : testing::Test {
    const TControl* Press(int Key, TShiftState Shift = 0) {
        Form.PressKey(Key, Shift);
        return &Form.GetActiveControl();
    }

    TBlankDesktop Desktop;
    TForm Form{L"", {}};
    TPageControl Pages{{&Form}};
    TTabSheet First{Pages, L""};
    TRadioButton One{{&First}};
    TRadioButton Withdrawn{{.Parent = &First, .Visible = false}};
    TRadioButton Two{{&First}};
    TSpinEdit Spin{{&First}, {1, 10}};
    TTabSheet Hidden{Pages, L"", false};
    TTabSheet Last{Pages, L""};
    TCheckBox Box{{&Last}};
    TButton Ok{{&Form, {}, L"(&O)"}, mrOk};
};

TEST_F(Keyboard, TabStopsOnceInARadioGroupAndOnlyArrowsChoose) {
    EXPECT_EQ(Press(vkTab), &Pages);
    EXPECT_EQ(Press(vkTab), &One);
    EXPECT_FALSE(One.IsChecked());
    EXPECT_EQ(Press(vkDown), &Two);
    EXPECT_TRUE(Two.IsChecked());
    EXPECT_EQ(Press(vkTab), &Spin);
    EXPECT_EQ(Press(vkTab), &Ok);
    Spin.SetEnabled(false);
    EXPECT_EQ(Press(vkTab, ssShift), &Two);
    EXPECT_EQ(Press(vkTab, ssShift), &Pages);
}

TEST_F(Keyboard, TurningThePageSkipsHiddenTabsAndTakesTheFocusAlong) {
    Spin.SetFocus();
    EXPECT_EQ(Press(vkTab, ssCtrl), &Pages);
    EXPECT_EQ(Pages.GetActivePageIndex(), 2);
    EXPECT_EQ(Press(vkTab), &Box);
}

TEST_F(Keyboard, AcceleratorNeedsAltWhereLettersAreTyped) {
    Spin.SetFocus();
    EXPECT_FALSE(Form.PressKey('O', 0));
    Press('O', ssAlt);
    EXPECT_EQ(Form.GetModalResult(), mrOk);
    Press(vkEscape);
    EXPECT_EQ(Form.GetModalResult(), mrCancel);
}

} // namespace
} // namespace quadrell::test
