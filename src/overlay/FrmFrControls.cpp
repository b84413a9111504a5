// Makes the overlay editor's controls for an image type, its pages and its items.
#include "overlay/FrmFrConfig.h"
#include "resources/Strings.h"
#include "text/Format.h"

namespace quadrell {

using namespace ui;

namespace {

// This is both the thickness of an item's frame and the margin by which the frame's bounds are
// inflated beyond the label's, so one change keeps the two in step.
constexpr int FrameWidth = 2;
constexpr int ColumnWidth = 200;

// The three numbers are passed whatever the pattern uses, and they fill it from the left: type 1,
// page 0 and item 3 turn "tLblID%dPg%dId%d" into "tLblID1Pg0Id3". FindItemByName compares these
// names to get from a control back to its item, so they must stay distinct within a type.
std::wstring MakeName(std::wstring_view Pattern, int ImageType, int PageIndex = 0, int ItemIndex = 0) {
    return Format(Pattern, {std::to_wstring(ImageType), std::to_wstring(PageIndex), std::to_wstring(ItemIndex)});
}

std::wstring MakeCaption(const TIdData& IdData) {
    // Converted apart: a value that was cut in the middle of a character must not eat into the suffix.
    std::wstring Caption = FromCp932(IdData.Prefix) + FromCp932(IdData.DispText) + FromCp932(IdData.Suffix);
    // The mark goes in after the three parts are joined, so it stands ahead of the prefix too. The
    // level's caption gets a space in the same place.
    if (IdData.ItemNo == ItemWindowWidth)
        Caption.insert(0, strings::WindowWidthMark);
    if (IdData.ItemNo == ItemWindowLevel)
        Caption.insert(0, L" ");
    return Caption;
}

TAlignment GetAlignment(const TIdData& IdData) {
    // The definition supplies a plain number here. Only the centre and right values are cast, and
    // anything else, a number out of range included, becomes left.
    return IdData.Alignment == taCenter || IdData.Alignment == taRight ? static_cast<TAlignment>(IdData.Alignment)
                                                                       : taLeft;
}

} // namespace

// This must run before CreatePageControls, whose tab sheets need the page control, and before
// AttachItemControls, which puts the labels on the panel.
void TFrmFrIdCfg::CreateTypeControls(TFrameConfig& Config, TImageType ImageType) {
    const int Top = PnlTop.GetBounds().Height;
    // The page control fills the gap between the top and bottom panels. With the bounds set in the
    // class it starts at 56 and is 471 - 56 = 415 high.
    const TRect Between{0, Top, PnlPg.GetBounds().Width, PnlBtm.GetBounds().Top - Top};
    Config.PageControl = std::make_unique<TPageControl>(TControlInit{.Parent = &PnlPg,
                                                                     .Bounds = Between,
                                                                     .Name = MakeName(L"tPgFr%d", ImageType),
                                                                     .Tag = ImageType,
                                                                     .Visible = false});
    Config.PageControl->PlaceBefore(PnlBtm);
    // The captured pointer is that of the control that holds the handler, so it stays valid for as
    // long as the handler can be called.
    Config.PageControl->OnChange = [this, Sender = Config.PageControl.get()] { tPgFrChange(*Sender); };

    Config.Panel = std::make_unique<TPanel>(TControlInit{.Parent = &PnlFrBkg,
                                                         .Bounds = PictureArea,
                                                         .Name = MakeName(L"tPnlFr%d", ImageType),
                                                         .Tag = ImageType,
                                                         .Visible = false});

    Config.Image = std::make_unique<TImage>(
        TControlInit{.Parent = Config.Panel.get(), .Bounds = PictureArea, .Name = MakeName(L"tImgFr%d", ImageType)});
    Config.Image->PopupMenu = &PmnuFr;
    Config.Image->OnMouseDown = [this](TMouseButton Button, TShiftState) { tImgFrMouseDown(Button); };
}

void TFrmFrIdCfg::CreatePageControls(TFrameConfig& Config, TImageType ImageType, int PageIndex) {
    // The page must already be in Config.Pages with its data parsed, as LoadPage does it.
    TPageItem& Page = Config.Pages[PageIndex];
    Page.TabSheet =
        std::make_unique<TTabSheet>(*Config.PageControl, FromCp932(Page.PageData.Caption), Page.PageData.Visible);
    Page.TabSheet->Name = MakeName(L"tTabPg%dPg%d", ImageType, PageIndex);
    Page.TabSheet->Tag = PageIndex;
    Page.TabSheet->SetFont({DialogFontName});

    // The list's tag is the page index, and FindItemByName reports it as the page of the item
    // found.
    Page.ListView = std::make_unique<TListView>(
        TControlInit{
            .Parent = Page.TabSheet.get(), .Name = MakeName(L"tLvPg%dPg%d", ImageType, PageIndex), .Tag = PageIndex},
        TListOptions{.Columns = {{std::wstring(strings::ItemNameColumn), ColumnWidth, taLeft, ColumnWidth}},
                     .CheckBoxes = true,
                     .GridLines = true,
                     .MultiSelect = true});
    TListView& List = *Page.ListView;
    Page.TabSheet->Filler = &List;
    // OnChange and OnSelectItem are left out here. AttachItemControls sets them once the rows
    // exist, so that adding rows does not run the selection and visibility code on a half-built
    // type.
    List.OnContextPopup = [this](TListItem* Row, TPoint MousePos) { tLvPgContextPopup(Row, MousePos); };
    List.OnEnter = [this] { tLvPgEnter(); };
    List.OnKeyDown = [this](int Key, TShiftState Shift) { tLvPgKeyDown(Key, Shift); };
    List.OnMouseDown = [this](TListItem* Row, TMouseButton Button, TShiftState Shift) {
        tLvPgMouseDown(Row, Button, Shift);
    };
}

// The item's line must be parsed by now, because the bounds, font, caption and visibility are
// taken over from IdData at this point.
void TFrmFrIdCfg::CreateItemControls(TPageItem& Page, TImageType ImageType, int PageIndex, int ItemIndex) {
    TIdConfig& Item = Page.Items[ItemIndex];
    const TIdData& IdData = Item.IdData;
    const std::wstring ItemName = FromCp932(IdData.Name);

    // The label gets no parent yet. AttachItemControls gives it one later, since the order of
    // attaching decides what lies on top.
    Item.Label =
        std::make_unique<TLabel>(TControlInit{.Bounds = {IdData.Left, IdData.Top, IdData.Width, IdData.Height},
                                              .Text = MakeCaption(IdData),
                                              .Name = MakeName(L"tLblID%dPg%dId%d", ImageType, PageIndex, ItemIndex),
                                              .Tag = ItemIndex,
                                              .Visible = IdData.Visible,
                                              .Enabled = Page.PageData.Visible}, // else it takes no mouse
                                 GetAlignment(IdData));
    Item.Label->SetColor(clBlack);
    Item.Label->SetFont(IdData.Font);
    Item.Label->SetAutoSize(IdData.GroupNo > 0 || IdData.AutoSize);
    Item.Label->PopupMenu = &PmnuId;

    // The frame takes its bounds from the label, not from IdData, and only after the font and the
    // automatic sizing are set, as these can change the label's size.
    Item.Shape =
        std::make_unique<TShape>(TControlInit{.Bounds = Item.Label->GetBounds().Inflate(FrameWidth),
                                              .Name = MakeName(L"tShpID%dPg%dId%d", ImageType, PageIndex, ItemIndex),
                                              .Tag = ItemIndex,
                                              .Visible = false},
                                 clAqua, FrameWidth);
    // A selected item's frame lies over its label, so a right click can land on the frame. This
    // opens the same menu that the label has as its PopupMenu.
    Item.Shape->OnContextPopup = [this](TPoint MousePos) { tLblIdContextPopup(MousePos); };

    for (TGraphicControl* Control : std::array<TGraphicControl*, 2>{Item.Label.get(), Item.Shape.get()}) {
        Control->Hint = ItemName;
        Control->HandCursor = true;
        // The handlers hold the control's address and not the item's. Page.Items still grows while
        // the page is loaded and may move its elements, but the controls stay where they were
        // allocated.
        Control->OnMouseDown = [this, Control](TMouseButton, TShiftState Shift) { tLblIdMouseDown(*Control, Shift); };
        Control->OnMouseUp = [this](TMouseButton Button) { tLblIdMouseUp(Button); };
    }
    // The row's caption is the bare item name, without prefix or suffix, and the row handlers find
    // the item by it. The row starts with the same visibility value as the label.
    Item.ListItem = &Page.ListView->AddItem({ItemName}, IdData.Visible);
}

void TFrmFrIdCfg::AttachItemControls(TFrameConfig& Config) {
    // The items of hidden pages first, so that they lie beneath those that can be picked.
    for (const bool PageVisible : {false, true})
        for (const TPageItem& Page : Config.Pages)
            if (Page.PageData.Visible == PageVisible)
                for (const TIdConfig& Item : Page.Items) {
                    // The label goes first, so that the frame comes to lie over it.
                    Item.Label->SetParent(Config.Panel.get());
                    Item.Shape->SetParent(Config.Panel.get());
                }

    // From here on a change of a row runs the editor's handlers. They search the items by label,
    // frame and row, so these must exist for the whole type first.
    for (const TPageItem& Page : Config.Pages) {
        Page.ListView->OnChange = [this](TListItem& Row) { tLvPgChange(Row); };
        Page.ListView->OnSelectItem = [this](TListItem& Row, bool Selected) { tLvPgSelectItem(Row, Selected); };
    }
}

} // namespace quadrell
