// The layout dialog's switches drive the overlay editor's preview, and the editor reads and sets them by name.
#include "overlay/FrmFrConfig.h"

namespace quadrell {

using namespace ui;

namespace {

// Both values are item indexes of the RadioGrpGrayType group, which SyncGrayScaleOption passes on
// unchanged, so they must follow the order of its entries.
constexpr int PaletteScale = 0;
constexpr int BlockScale = 1;

template <class TKind>
TKind* FindOption(TControl& Frame, std::wstring_view Name) {
    // A frame that is on no form gives null, so callers test the result before they use it.
    TForm* Form = Frame.FindForm();
    return Form ? Form->FindComponent<TKind>(Name) : nullptr;
}

} // namespace

void TFrmFrIdCfg::SetEditEnabled(bool Enable) {
    const TFrameConfig& Config = GetShown();
    CbBoxImg.SetEnabled(Enable);
    BbtnRead.SetEnabled(Enable);
    Config.Panel->SetEnabled(Enable);
    Config.Image->SetEnabled(Enable);
    Config.PageControl->SetEnabled(Enable);
    for (const TPageItem& Page : Config.Pages)
        Page.ListView->SetColor(Enable ? clWindow : clGray);
}

void TFrmFrIdCfg::ShowGrayScale(bool Show, int GrayType) {
    ShowGrayImages(Show, GrayType);
    // Passing the present visibility leaves it as it is and only places the bar anew, since its
    // position depends on whether a gray image is shown.
    Show50mmScale(Img50mmScl.IsVisible());
}

void TFrmFrIdCfg::ShowGrayImages(bool Show, int GrayType) {
    ImgGraySclBlock.SetVisible(Show && GrayType == BlockScale);
    ImgGraySclPalet.SetVisible(Show && GrayType == PaletteScale);
}

void TFrmFrIdCfg::ShowLevelWidth(bool Show) {
    for (TLabel* Label : {Content.WidthLabel, Content.LevelLabel})
        if (Label)
            Label->SetVisible(Show);
}

bool TFrmFrIdCfg::IsLevelWidthShown() const {
    const auto IsShown = [](const TLabel* Label) { return Label && Label->IsVisible(); };
    return IsShown(Content.WidthLabel) || IsShown(Content.LevelLabel);
}

void TFrmFrIdCfg::Show50mmScale(bool Show) {
    // A visible gray image moves the bar 18 pixels to the left, from 504 to 486, so the gray
    // images must be set before this runs.
    const int Left = ImgGraySclBlock.IsVisible() || ImgGraySclPalet.IsVisible() ? 486 : 504;
    if (Show)
        Img50mmScl.SetBounds(CurrentType == itCtAna ? TRect{Left, 362, 7, 82} : TRect{Left, 40, 7, 434});
    Img50mmScl.SetVisible(Show);
}

void TFrmFrIdCfg::SetLevelWidthOption(bool Value) {
    if (auto* Box = FindOption<TCheckBox>(*this, L"ChkBoxLw"))
        Box->SetChecked(Value);
}

void TFrmFrIdCfg::SyncGrayScaleOption() {
    // Off a form no option can be found, and a missing check box counts as unchecked, so going on
    // would hide both images.
    if (!FindForm())
        return;
    const auto* Box = FindOption<TCheckBox>(*this, L"ChkBoxGray");
    const auto* Kind = FindOption<TRadioGroup>(*this, L"RadioGrpGrayType");
    // Without a radio group the palette is taken. An index other than 0 or 1 shows neither image.
    ShowGrayImages(Box && Box->IsChecked(), Kind ? Kind->GetItemIndex() : PaletteScale);
    Sync50mmScaleOption();
}

void TFrmFrIdCfg::Sync50mmScaleOption() {
    if (const auto* Box = FindOption<TCheckBox>(*this, L"ChkBox50Scl"))
        Show50mmScale(Box->IsChecked());
}

} // namespace quadrell
