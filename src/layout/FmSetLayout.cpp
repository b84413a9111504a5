// The layout dialog's arrangement and handlers. FmSetLayoutRecord.cpp maps its controls to the record.
#include "layout/FmSetLayout.h"

#include "resources/Strings.h"

#include <algorithm>

namespace quadrell {

using namespace ui;

namespace {

void Withdraw(TControl& Control) {
    Control.SetEnabled(false);
    Control.SetVisible(false);
}

void MoveBy(TControl& Control, int X, int Y) {
    Control.SetLeft(Control.GetBounds().Left + X);
    Control.SetTop(Control.GetBounds().Top + Y);
}

void Heighten(TControl& Control, int Amount) {
    Control.SetHeight(Control.GetBounds().Height + Amount);
}

} // namespace

TFormSetLayout::TFormSetLayout() : TForm(L"レイアウト設定", {890, 590}) {
    StaysOnTop = true;
    DefaultButton = &BitBtnOk;
    MemoWarning.SetColor(clBtnShadow);
    for (TRadioButton* Button : SeriesButtons)
        Button->SetEnabled(false);

    OnShow = [this] { FormShow(); };
    for (TCheckBox* Box : {&CheckBoxDispImgId, &CheckBoxDispActFrame, &CheckBoxHighQuality})
        Box->OnClick = [this] { CheckBoxDispImgIdClick(); };
    CheckBoxSkip.OnClick = [this] { CheckBoxSkipClick(); };
    ChkBoxScano.OnClick = [this] { ChkBoxScanoClick(); };
    ListBoxOrder.OnDragDrop = [this](int Target) { ListBoxOrderDragDrop(Target); };
    for (TSpeedButton* Button : {&SpeedButtonUp, &SpeedButtonDown})
        Button->OnClick = [this, Button] { SpeedButtonUpDnClick(*Button); };
}

void TFormSetLayout::ConnectOverlayEditor() {
    ChkBoxID.OnClick = [this] { ChkBoxIDClick(); };
    for (TCheckBox* Box : {&ChkBoxLW, &ChkBox50Scl})
        Box->OnClick = [this, Box] { ChkBoxLW_50mmClick(*Box); };
    ChkBoxGray.OnClick = RadioGrpGrayType.OnClick = [this] { ChkBoxGrayClick(); };

    ChkBoxIDClick();
    ChkBoxLW_50mmClick(ChkBoxLW);
    ChkBoxGrayClick();
    ChkBoxLW_50mmClick(ChkBox50Scl);
}

void TFormSetLayout::ApplyNarrowLayout() {
    Withdraw(ImageArCenter);
    Withdraw(RadioButtonArCenter);
    MoveBy(ImageArLeft, 25, 0);
    MoveBy(RadioButtonArLeft, 25, 0);
    ImageArRight.SetLeft(ImageArCenter.GetBounds().Left + 50);
    RadioButtonArRight.SetLeft(RadioButtonArCenter.GetBounds().Left + 50);
    GroupBoxImgArea.SetWidth(Low32(GroupBoxDisp.GetBounds().GetRight()));

    Withdraw(RdoBtnScrlSide);
    RdoBtnScrlOverlap.SetTop(RdoBtnScrlSide.GetBounds().Top);
    RdoBtnScrlOverlap.SetText(strings::ScrollBarShown);
    MoveBy(LblMovePerDelta, 0, -20);
    MoveBy(SpinEditMovePerDelta, 0, -20);
    Heighten(GrpBxScrlBar, -20);
}

void TFormSetLayout::LocalizePenColors(TColor PenColor) {
    std::vector<std::wstring> Entries = ColorBoxPen.GetItems();
    for (std::wstring& Entry : Entries)
        if (const auto* Caps = std::ranges::find(PenColorCaps, Entry, &TColorCaps::ColorIdent);
            Caps != PenColorCaps.end())
            Entry = Caps->ColorCaption;
    ColorBoxPen.SetItems(std::move(Entries));
    ColorBoxPen.SetSelectedColor(PenColor);
}

void TFormSetLayout::FormShow() {
    if (!BitBtnHelp.IsVisible()) {
        BitBtnCancel.SetLeft(PanelButtons.GetBounds().Width - BitBtnCancel.GetBounds().Width - 16);
        BitBtnOk.SetLeft(BitBtnCancel.GetBounds().Left - BitBtnOk.GetBounds().Width - 10);
    }
    Heighten(RadioGrpGrayType, 24);
    MoveBy(GroupBoxScn, 0, 30);
    Heighten(GroupBoxScn, GroupBoxOrder.GetBounds().Height - 24);
    Heighten(RadioGrpSPos, 48);
    MoveBy(RadioGrpSLine, 0, 48);
    Heighten(RadioGrpSLine, 24);
    for (TRadioGroup* Group : {&RadioGrpGrayType, &RadioGrpSPos, &RadioGrpSLine})
        Group->SetColumns(1);

    PageCtrl.SetActivePageIndex(0);
    if (!FrmFrIdCfg1.IsEnabled())
        MemoWarning.SetLines({strings::Attention, strings::DefinitionReadFailed, strings::OverlayNotEditable});
    MemoWarning.SetVisible(!LayoutOnly && !FrmFrIdCfg1.IsEnabled());
}

void TFormSetLayout::CheckBoxDispImgIdClick() {
    TabSheetIdItems.SetTabVisible(CheckBoxDispImgId.IsChecked() && FrmFrIdCfg1.IsEnabled());
}

void TFormSetLayout::CheckBoxSkipClick() {
    SpinEditSkipCnt.SetEnabled(CheckBoxSkip.IsChecked());
    LabelSkipCnt.SetEnabled(CheckBoxSkip.IsChecked());
}

void TFormSetLayout::ChkBoxScanoClick() {
    for (TControl* Control : std::array<TControl*, 4>{&SpinEditSMtx, &RadioGrpSPos, &RadioGrpSLine, &GroupBoxScn})
        Control->SetEnabled(ChkBoxScano.IsChecked());
}

void TFormSetLayout::ChkBoxIDClick() {
    FrmFrIdCfg1.SetEditEnabled(ChkBoxID.IsChecked());
}

void TFormSetLayout::ChkBoxGrayClick() {
    RadioGrpGrayType.SetEnabled(ChkBoxGray.IsChecked());
    FrmFrIdCfg1.ShowGrayScale(ChkBoxGray.IsChecked(), RadioGrpGrayType.GetItemIndex());
}

void TFormSetLayout::ChkBoxLW_50mmClick(const TCheckBox& Sender) {
    if (Sender.Tag == 1)
        FrmFrIdCfg1.ShowLevelWidth(Sender.IsChecked());
    else
        FrmFrIdCfg1.Show50mmScale(Sender.IsChecked());
}

void TFormSetLayout::ListBoxOrderDragDrop(int Target) {
    MoveDrawItem(Target);
}

void TFormSetLayout::SpeedButtonUpDnClick(const TSpeedButton& Sender) {
    MoveDrawItem(ListBoxOrder.GetItemIndex() + Sender.Tag);
}

/// Moves the selected line, if there is one and To is a line.
void TFormSetLayout::MoveDrawItem(int To) {
    std::vector<std::wstring> Lines = ListBoxOrder.GetItems();
    const int From = ListBoxOrder.GetItemIndex();
    if (From < 0 || To < 0 || To >= std::ssize(Lines))
        return;
    Lines.erase(Lines.begin() + From);
    Lines.insert(Lines.begin() + To, ListBoxOrder.GetSelectedText());
    ListBoxOrder.SetItems(std::move(Lines));
    ListBoxOrder.SetItemIndex(To);
    ListBoxOrder.SetFocus();
}

} // namespace quadrell
