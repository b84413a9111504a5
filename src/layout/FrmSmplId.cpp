#include "layout/FrmSmplId.h"

#include "layout/UnConfDt.h"
#include "platform/File.h"
#include "resources/Pictures.h"
#include "resources/Strings.h"
#include "text/Format.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <utility>

namespace quadrell {

using namespace ui;

namespace {

struct TItemTexts {
    std::wstring_view Caption;
    std::wstring_view Sample;
};

constexpr std::array<TItemTexts, SimpleIdItemCount> ItemTexts{{
    {L"患者番号+スライス番号", L"1234567890123456-1234-1234"},
    {L"患者名", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {L"テーブル位置", L"+100.0"},
    {L"左右表示", L"L"},
    {L"ウィンドウ幅", L"W1000"},
    {L"ウィンドウレベル", L"-1500"},
    {L"ストップウォッチ", L"12:34:56.78"},
    {L"患者番号", L"1234567890123456"},
    {L"スライス番号", L"1234-1234"},
    {L"造影剤", L"C"},
}};

/// The tags of the property menu. An entry of the two submenus has its head's tag times ten, plus its line.
enum TPropertyTag { ptHide = 1, ptLeft = 11, ptRight = 12, ptTypedX = 13, ptFromTop = 21, ptFromBottom = 22 };

constexpr int MenuLines = 10;
constexpr std::int16_t RightJustified = 2;

/// Always positive: a font without a character height of its own counts as high as it is drawn.
std::int64_t GetLineHeight(const TFont& Font) {
    return Font.Height < 0 ? -std::int64_t{Font.Height} : std::max(GetDesktop().MeasureText(L"0", Font).Height, 1);
}

/// A text line, counted from the nearer edge of the canvas: the first from the top is 0, from the bottom 1.
struct TLine {
    bool FromBottom;
    std::int64_t Number;
};

TLine FindLine(std::int64_t Top, std::int64_t LineHeight, int CanvasHeight) {
    const std::int64_t Above = Top / LineHeight;
    const std::int64_t Below = (CanvasHeight - Top) / LineHeight;
    return Above <= Below ? TLine{false, Above} : TLine{true, Below};
}

std::int32_t GetLineTop(TLine Line, std::int64_t LineHeight, int CanvasHeight) {
    return Low32(Line.FromBottom ? CanvasHeight - 1 - Line.Number * LineHeight : Line.Number * LineHeight + 1);
}

void SetShown(TLabel& Label, bool Shown) {
    Label.SetVisible(Shown);
    Label.SetEnabled(Shown);
}

void MoveToLeft(TLabel& Label, std::int32_t X) {
    Label.SetAlignment(taLeft);
    Label.SetLeft(X);
}

} // namespace

TFrmSimpleId::TFrmSimpleId(TControlInit Init) : TPanel(std::move(Init)) {
    CbBoxFormat.OnChange = [this] { CbBoxFormatClick(); };
    BtnFont.OnClick = [this] { BtnFontClick(); };
    BtnWrite.OnClick = [this] { BtnWriteClick(); };
    BuildMenus();
}

void TFrmSimpleId::BuildMenus() {
    PopupMenuItems.OnPopup = [this] { PopupMenuItemsPopup(); };
    for (int ItemNo = 1; ItemNo <= SimpleIdItemCount; ++ItemNo)
        PopupMenuItems.Add(ItemTexts[ItemNo - 1].Caption, ItemNo).OnClick = [this](auto& Sender) {
            PopupMenuItemsClick(Sender);
        };

    const auto AddCommand = [this](TMenuItem& Menu, std::wstring_view Caption, int Command) {
        Menu.Add(Caption, Command).OnClick = [this](auto& Sender) { PopupPropClick(Sender); };
    };
    AddCommand(PopupMenuProperty, L"非表示", ptHide);
    PopupMenuProperty.AddSeparator();
    AddCommand(PopupMenuProperty, L"左寄せ", ptLeft);
    AddCommand(PopupMenuProperty, L"右寄せ", ptRight);
    AddCommand(PopupMenuProperty, L"任意", ptTypedX);
    PopupMenuProperty.AddSeparator();
    for (TMenuItem* Head :
         {&PopupMenuProperty.Add(L"上から", ptFromTop), &PopupMenuProperty.Add(L"下から", ptFromBottom)})
        for (int Line = 0; Line < MenuLines; ++Line)
            AddCommand(*Head, std::to_wstring(Line + 1) + L"行目", Head->Tag * MenuLines + Line);
}

void TFrmSimpleId::InitSimpleIdFrame() {
    DispSimpleId = std::make_unique<TDispSimpleId>(GetDesktop().GetPixelsPerInch());
    DispSimpleId->FileName = JoinPath(os::GetWorkingDirectory(), strings::SimpleIdFile);
    for (int ItemNo = 1; ItemNo <= SimpleIdItemCount; ++ItemNo) {
        TLabel& Label = Labels.emplace_back(TControlInit{.Parent = &PnlImgBase, .Tag = ItemNo});
        SetShown(Label, false);
        Label.SetColor(clBlack);
        Label.SetFont(DispSimpleId->Font);
        Label.SetAutoSize(true);
        Label.TabStop = true; // so that the keyboard reaches its menu
        Label.PopupMenu = &PopupMenuProperty;
        Label.OnContextPopup = [this, &Label](TPoint) { tLblSimpleIdContextPopup(Label); };
    }
    Modified = false;
}

void TFrmSimpleId::FinalSimpleIdFrame() {
    Labels.clear();
    PreviewImage.reset();
    DispSimpleId.reset();
}

void TFrmSimpleId::SelectFormat(std::int32_t FormatCode) {
    DispSimpleId->SetFormat(FormatCode);
    if (const auto* Known = std::ranges::find(FormatCodes, FormatCode); Known != FormatCodes.end())
        CbBoxFormat.SetItemIndex(static_cast<int>(Known - FormatCodes.begin()));
    LastFormatIndex = CbBoxFormat.GetItemIndex();
    EditNowFormat.SetText(CbBoxFormat.GetSelectedText());
    RedrawPreview();
}

void TFrmSimpleId::RedrawPreview() {
    PreviewImage.reset();
    ScrlBxImgBase.ScrollTo({0, 0});
    if (CbBoxFormat.GetItemIndex() < 0)
        return;

    const int Size = GetCanvasSize(FormatCodes[CbBoxFormat.GetItemIndex()]);
    const TRect Canvas{0, 0, Size, Size};
    ScrlBxImgBase.SetRange(Canvas.GetSize());
    PnlImgBase.SetBounds(Canvas);
    PreviewImage = std::make_unique<TImage>(TControlInit{.Bounds = Canvas}, pictures::DrawDisc(Size, Size));
    PreviewImage->SetParent(&PnlImgBase);
    PreviewImage->PlaceBefore(Labels.front());
    PreviewImage->TabStop = true;
    PreviewImage->PopupMenu = &PopupMenuItems;
    EditDrawMatrix.SetText(Format(strings::CanvasSize, {std::to_wstring(Size), std::to_wstring(Size)}));

    // A label goes with the row at its position, whatever item number that row has.
    for (TLabel& Label : Labels)
        PlaceLabel(Label, DispSimpleId->SimpleIdItems[Label.Tag - 1]);
}

void TFrmSimpleId::PlaceLabel(TLabel& Label, const TSimpleIdItem& Row) {
    Label.SetFont(DispSimpleId->Font);
    Label.SetText(ItemTexts[Label.Tag - 1].Sample);
    Label.SetAlignment(Row.Align == 0 ? taLeft : taRight);
    Label.SetLeft(Row.Align == 0 ? Row.X : Row.X - Label.GetBounds().Width - 1);
    Label.SetTop(Row.Y);
    Label.BringToFront();
    SetShown(Label, Row.Visible != 0);
}

void TFrmSimpleId::MoveToRightEdge(TLabel& Label) const {
    Label.SetAlignment(taRight);
    Label.SetLeft(PnlImgBase.GetBounds().Width - Label.GetBounds().Width - 1);
}

void TFrmSimpleId::CbBoxFormatClick() {
    const int Index = CbBoxFormat.GetItemIndex();
    if (Index < 0 || Index == LastFormatIndex)
        return;
    const TModalResult Answer = Modified ? AskYesNoCancel(strings::SaveEditsQuestion) : mrNo;
    if (Answer == mrYes && !WriteDefinition())
        return;
    // Without its rows the new format must not be shown, or a write would put its positions into the old section.
    if (Answer == mrCancel || !DispSimpleId->SetFormat(FormatCodes[Index])) {
        CbBoxFormat.SetItemIndex(LastFormatIndex);
        return;
    }
    Modified = false;
    RedrawPreview();
    LastFormatIndex = Index;
}

void TFrmSimpleId::BtnFontClick() {
    std::optional<TFont> Chosen = GetDesktop().AskForFont(DispSimpleId->Font);
    if (!Chosen)
        return;
    // The height that the size will give when the file is read again.
    const int PixelsPerInch = GetDesktop().GetPixelsPerInch();
    Chosen->Height = PointsToHeight(HeightToPoints(Chosen->Height, PixelsPerInch), PixelsPerInch);
    const std::int64_t OldHeight = GetLineHeight(std::exchange(DispSimpleId->Font, *Chosen));
    const std::int64_t NewHeight = GetLineHeight(*Chosen);
    Modified = true;

    const int CanvasHeight = PnlImgBase.GetBounds().Height;
    for (TLabel& Label : Labels) {
        Label.SetTop(GetLineTop(FindLine(Label.GetBounds().Top, OldHeight, CanvasHeight), NewHeight, CanvasHeight));
        Label.SetFont(*Chosen);
        if (Label.GetAlignment() == taRight)
            MoveToRightEdge(Label);
    }
}

void TFrmSimpleId::BtnWriteClick() {
    if (Modified)
        WriteDefinition();
}

TSimpleIdItem TFrmSimpleId::MakeRow(const TLabel& Label) const {
    const TRect& Canvas = PnlImgBase.GetBounds();
    const bool AtRight = Label.GetAlignment() == taRight;
    const TLine Line = FindLine(Label.GetBounds().Top, GetLineHeight(DispSimpleId->Font), Canvas.Height);
    return {.ItemNo = Low16(Label.Tag),
            .X = Low16(AtRight ? Canvas.Width - 1 : Label.GetBounds().Left),
            .Y = Low16(Label.GetBounds().Top),
            .Align = AtRight ? RightJustified : std::int16_t{0},
            .Line = Low16(Line.FromBottom ? -Line.Number : Line.Number),
            .Length = DispSimpleId->SimpleIdItems[Label.Tag - 1].Length,
            .Visible = Label.IsVisible()};
}

/// Tells the user when it fails.
bool TFrmSimpleId::WriteDefinition() {
    std::wstring_view Problem = strings::CannotOpenFile;
    try {
        // If the file could not be read when the dialog opened, the labels never held its rows.
        if (DispSimpleId->FormatCode != 0) {
            for (const TLabel& Label : Labels)
                DispSimpleId->SimpleIdItems[Label.Tag - 1] = MakeRow(Label);
            DispSimpleId->SaveFormat();
            Modified = false;
            return true;
        }
    } catch (const TFileWriteError&) {
        Problem = strings::CannotCreateFile;
    } catch (const TFileError&) {
        Problem = strings::CannotOpenFile;
    }
    ShowMessage(TIcon::Error, Format(Problem, {DispSimpleId->FileName}));
    return false;
}

void TFrmSimpleId::PopupMenuItemsPopup() {
    for (TMenuItem& Entry : PopupMenuItems.Items)
        Entry.Checked = GetLabel(Entry.Tag).IsVisible();
    PopupLabelNo = 0;
}

void TFrmSimpleId::PopupMenuItemsClick(const TMenuItem& Sender) {
    SetShown(GetLabel(Sender.Tag), !Sender.Checked);
    Modified = true;
    PopupLabelNo = 0;
}

void TFrmSimpleId::tLblSimpleIdContextPopup(const TLabel& Sender) {
    PopupLabelNo = Sender.Tag;
}

void TFrmSimpleId::PopupPropClick(const TMenuItem& Sender) {
    const int LabelNo = std::exchange(PopupLabelNo, 0);
    if (LabelNo != 0 && ApplyProperty(GetLabel(LabelNo), Sender.Tag))
        Modified = true;
}

/// False when the command took no effect.
bool TFrmSimpleId::ApplyProperty(TLabel& Label, int Command) {
    switch (Command) {
    case ptHide:
        SetShown(Label, false);
        return true;
    case ptLeft:
        MoveToLeft(Label, 1);
        return true;
    case ptRight:
        MoveToRightEdge(Label);
        return true;
    case ptTypedX:
        return AskForX(Label);
    default:
        const bool FromBottom = Command / MenuLines == ptFromBottom;
        const TLine Line{FromBottom, Command % MenuLines + (FromBottom ? 1 : 0)};
        Label.SetTop(GetLineTop(Line, GetLineHeight(Label.GetFont()), PnlImgBase.GetBounds().Height));
        return true;
    }
}

bool TFrmSimpleId::AskForX(TLabel& Label) const {
    const int MaxX = PnlImgBase.GetBounds().Width - 1;
    const auto Text = AskForText(strings::XInputCaption, Format(strings::XInputPrompt, {L"1", std::to_wstring(MaxX)}));
    const auto X = Text ? ReadInt32(ToCp932(*Text)) : std::nullopt;
    if (!X || *X < 1 || *X > MaxX)
        return false;
    MoveToLeft(Label, *X);
    return true;
}

} // namespace quadrell
