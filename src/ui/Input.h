#pragma once

namespace quadrell::ui {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

/// The keys and buttons held during an event, as a sum of the flags below.
using TShiftState = unsigned;

constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;
constexpr TShiftState ssButtons = ssLeft | ssRight | ssMiddle;

constexpr TShiftState ToShiftState(TMouseButton Button) {
    return ssLeft << Button;
}

/// Windows' virtual-key codes. That of a letter is the capital letter.
enum TKey : int {
    vkTab = 9,
    vkReturn = 13,
    vkEscape = 27,
    vkSpace = 32,
    vkPrior,
    vkNext,
    vkEnd,
    vkHome,
    vkLeft,
    vkUp,
    vkRight,
    vkDown,
};

} // namespace quadrell::ui
