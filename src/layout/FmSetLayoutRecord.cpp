// Maps the layout dialog's controls to the record and back.
#include "layout/FmSetLayout.h"
#include "layout/UnConfDt.h"
#include "layout/UnFileAcc.h"
#include "layout/UnImgIdPos.h"
#include "resources/Strings.h"

#include <algorithm>
#include <span>

namespace quadrell {

using namespace ui;

namespace {

using TButtons = std::span<TRadioButton* const>;

void CheckByTag(TButtons Buttons, int Tag) {
    for (TRadioButton* Button : Buttons)
        Button->SetChecked(Button->Tag == Tag);
}

std::int16_t GetCheckedTag(TButtons Buttons, int Fallback) {
    const auto Checked = std::ranges::find_if(Buttons, &TRadioButton::IsChecked);
    return Low16(Checked != Buttons.end() ? (*Checked)->Tag : Fallback);
}

void CheckByPosition(TButtons Buttons, int Value) {
    (Value >= 0 && Value < std::ssize(Buttons) ? Buttons[Value] : Buttons.back())->SetChecked(true);
}

std::int16_t GetCheckedPosition(TButtons Buttons) {
    return Low16(std::find_if(Buttons.begin(), Buttons.end() - 1, std::mem_fn(&TRadioButton::IsChecked)) -
                 Buttons.begin());
}

std::int32_t GetFormatCode(const TLayoutSettings& Settings) {
    const std::int32_t Code = Settings.Rows * 10 + Settings.Columns;
    return Code != 0 ? Code : DefaultFormatCode;
}

/// The orientation marks go with the left/right mark. The entries after them are always on.
void ShowFixedEntries(TOverlaySettings& Overlay) {
    const bool ShowsMarks = Overlay.IdPosTable[SideMarkEntry].Visible != 0;
    for (int Entry = FirstOrientationEntry; Entry < QUADRELL_ID_POSITIONS; ++Entry)
        Overlay.IdPosTable[Entry].Visible = ShowsMarks || Entry > LastOrientationEntry;
}

} // namespace

void TFormSetLayout::LoadFromRecord(TLayoutRecord& Rec) {
    if (Rec.Overlay.ScanoMatrix == 0)
        Rec.Overlay.ScanoMatrix = DefaultScanoMatrix;
    LoadSettings(Rec.Settings);
    LoadOverlay(Rec.Overlay);
    ColorBoxPen.SetSelectedColor(static_cast<TColor>(Rec.PenColor));

    // A box that already had its value has raised no click.
    CheckBoxSkipClick();
    ChkBoxScanoClick();
    CheckBoxDispImgIdClick();

    if (FrmFrIdCfg1.IsEnabled())
        ConnectOverlayEditor();
    if (TabSheetHide.IsTabVisible())
        FrmSimpleId1.SelectFormat(GetFormatCode(Rec.Settings));
    LayoutOnly = IsLayoutOnly(Rec);
}

void TFormSetLayout::LoadSettings(const TLayoutSettings& Settings) {
    CheckByPosition(AreaButtons, Settings.ImageAreaPos);
    CheckByTag(FormatButtons, GetFormatCode(Settings));
    CheckByPosition(OrderButtons, Settings.FrameOrder);
    CheckByPosition(SeriesButtons, Settings.SeriesAssign);
    CheckBoxRefScanoFrm.SetChecked(Settings.RefScanoFirst != 0);
    CheckBoxDispImgId.SetChecked(Settings.DispImageId != 0);
    CheckBoxDispActFrame.SetChecked(Settings.DispActiveFrame != 0);
    CheckBoxHighQuality.SetChecked(Settings.HighQuality != 0);
    CheckBoxSkip.SetChecked(Settings.SkipEnabled != 0);
    CheckBoxPageDiv.SetChecked(Settings.NoPageBreak != 0);
    SpinEditSkipCnt.SetValue(Settings.SkipCount);
    CheckByTag(ScrollButtons, Settings.ScrollBarMode);
    SpinEditMovePerDelta.SetValue(Settings.MovePerDelta);
}

void TFormSetLayout::LoadOverlay(const TOverlaySettings& Overlay) {
    ChkBoxID.SetChecked(Overlay.OverlayImageId != 0);
    GroupBoxId.SetEnabled(ChkBoxID.IsChecked());
    ChkBoxLW.SetChecked(Overlay.OverlayLevelWidth != 0);
    ChkBoxGray.SetChecked(Overlay.OverlayGrayScale != 0);
    ChkBoxScano.SetChecked(Overlay.OverlayScano != 0);
    ChkBox50Scl.SetChecked(Overlay.Overlay50mmScale != 0);
    SpinEditSMtx.SetValue(Overlay.ScanoMatrix);
    RadioGrpSPos.SetItemIndex(Overlay.ScanoPos);
    RadioGrpSLine.SetItemIndex(Overlay.ScanoSliceLine);
    RadioGrpGrayType.SetItemIndex(Overlay.GrayScaleType);
    RadioGrpGrayType.SetEnabled(ChkBoxGray.IsChecked());

    std::vector<std::wstring> Lines(QUADRELL_DRAW_ITEMS);
    for (int Position = 0; Position < QUADRELL_DRAW_ITEMS; ++Position)
        if (const int Code = Overlay.DrawOrder[Position]; Code >= diImageId && Code <= di50mmScale)
            Lines[Position] = strings::DrawItemNames[Code - diImageId];
    ListBoxOrder.SetItems(std::move(Lines));
}

void TFormSetLayout::StoreToRecord(TLayoutRecord& Rec, std::int32_t Matrix, std::int32_t LineHeight,
                                   std::int32_t CharWidth) const {
    const std::int32_t FormatCode = GetCheckedTag(FormatButtons, DefaultFormatCode);
    SetFrameFormat(Rec, FormatCode);
    StoreSettings(Rec.Settings, FormatCode);
    if (const auto Color = ColorBoxPen.GetSelectedColor())
        Rec.PenColor = static_cast<std::int32_t>(*Color);
    LoadFrameTable(Matrix, FormatCode, 0, Rec);
    StoreOverlay(Rec.Overlay);
    InitPositionTables(Rec.Overlay, LineHeight, CharWidth);
}

void TFormSetLayout::StoreSettings(TLayoutSettings& Settings, std::int32_t FormatCode) const {
    Settings.ImageAreaPos = GetCheckedPosition(AreaButtons);
    Settings.FrameOrder = GetCheckedPosition(OrderButtons);
    Settings.SeriesAssign = GetCheckedPosition(SeriesButtons);
    Settings.RefScanoFirst = CheckBoxRefScanoFrm.IsChecked() && FormatCode != SingleFrameCode;
    Settings.DispImageId = CheckBoxDispImgId.IsChecked();
    Settings.DispActiveFrame = CheckBoxDispActFrame.IsChecked();
    Settings.HighQuality = CheckBoxHighQuality.IsChecked();
    Settings.SkipEnabled = CheckBoxSkip.IsChecked();
    Settings.NoPageBreak = CheckBoxPageDiv.IsChecked();
    Settings.SkipCount = Low16(SpinEditSkipCnt.GetValue());
    Settings.ScrollBarMode = GetCheckedTag(ScrollButtons, sbHidden);
    Settings.MovePerDelta = Low16(SpinEditMovePerDelta.GetValue());
}

void TFormSetLayout::StoreOverlay(TOverlaySettings& Overlay) const {
    ShowFixedEntries(Overlay);
    Overlay.OverlayImageId = ChkBoxID.IsChecked();
    Overlay.OverlayLevelWidth = ChkBoxLW.IsChecked();
    Overlay.OverlayGrayScale = ChkBoxGray.IsChecked();
    Overlay.OverlayScano = ChkBoxScano.IsChecked();
    Overlay.Overlay50mmScale = ChkBox50Scl.IsChecked();
    Overlay.ScanoMatrix = SpinEditSMtx.GetValue();
    Overlay.ScanoPos = RadioGrpSPos.GetItemIndex();
    Overlay.ScanoSliceLine = RadioGrpSLine.GetItemIndex();
    Overlay.GrayScaleType = RadioGrpGrayType.GetItemIndex();

    const auto& Names = strings::DrawItemNames;
    for (int Position = 0; Position < QUADRELL_DRAW_ITEMS; ++Position)
        if (const auto* Name = std::ranges::find(Names, ListBoxOrder.GetItems().at(Position)); Name != Names.end())
            Overlay.DrawOrder[Position] = Low16(Name - Names.begin() + diImageId);
}

} // namespace quadrell
