#include "ui/win32/Gdi.h"
#include "ui/win32/Win32Desktop.h"

#include <commdlg.h>

#include <array>

namespace quadrell::ui::win32 {

std::optional<TFont> TWin32Desktop::AskForFont(const TFont& Initial) {
    LOGFONTW Logical = ToLogFont(Initial);
    CHOOSEFONTW Dialog{};
    Dialog.lStructSize = sizeof Dialog;
    Dialog.hwndOwner = Owner;
    Dialog.lpLogFont = &Logical;
    Dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_FORCEFONTEXIST;
    Dialog.rgbColors = ToColorRef(Initial.Color);
    if (!ChooseFontW(&Dialog))
        return std::nullopt;

    // The dialog knows only plain colours; one that the user left alone keeps its identifier.
    const TColor Color = Dialog.rgbColors == ToColorRef(Initial.Color) ? Initial.Color : Dialog.rgbColors;
    return FromLogFont(Logical, Color);
}

std::optional<TColor> TWin32Desktop::AskForColor(TColor Initial) {
    std::array<COLORREF, 16> CustomColors{};
    CustomColors.fill(clWhite);
    CHOOSECOLORW Dialog{};
    Dialog.lStructSize = sizeof Dialog;
    Dialog.hwndOwner = Owner;
    Dialog.rgbResult = ToColorRef(Initial);
    Dialog.lpCustColors = CustomColors.data();
    Dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    return ChooseColorW(&Dialog) ? std::optional<TColor>(Dialog.rgbResult) : std::nullopt;
}

} // namespace quadrell::ui::win32
