// The overlay editor as a whole: set-up, teardown, the image type shown, and reading another definition.
#include "overlay/FrmFrConfig.h"

#include "overlay/DefinitionFiles.h"
#include "overlay/FmFlDlg.h"
#include "overlay/UsesForm.h"
#include "platform/File.h"
#include "resources/Strings.h"
#include "ui/Dialogs.h"

namespace quadrell {

using namespace ui;

namespace {

// Left, top, width and height, so x runs from 495 to 510 and y from 160 to 415. Both grey-scale
// images get this same place.
constexpr TRect GrayScaleArea{495, 160, 16, 256};

/// Content without items, but with what outlasts a definition that does not set it.
TEditorContent CarryOver(const TEditorContent& Old) {
    TEditorContent New;
    New.IdBlocks = Old.IdBlocks;
    New.DefaultFont = Old.DefaultFont;
    New.ScanTypes = Old.ScanTypes;
    // Keeps one configuration for each image type, since the loader finds them by index. Only the
    // file paths are copied; pages, controls and the modified flag start afresh.
    for (const TFrameConfig& Config : Old.FrameConfigs)
        New.FrameConfigs.emplace_back().FrameData = Config.FrameData;
    return New;
}

} // namespace

// Only wires up the controls; files are not touched before InitIdConfigFrame. IniPath is built
// from DataDir, so DataDir must be declared first in the class, as members are initialised in that
// order.
TFrmFrIdCfg::TFrmFrIdCfg(TControlInit Init)
    : TPanel(std::move(Init)), DataDir(strings::DataDirectory), IniPath(JoinPath(DataDir, strings::UsesFileName)) {
    SetFont({FixedFontName});
    BbtnRead.SetFont({DialogFontName});
    PnlFrBkg.SetColor(clBlack);

    BbtnRead.OnClick = [this] { BbtnReadClick(); };
    CbBoxImg.OnChange = [this] { CbBoxImgChange(); };
    PmnuFr.OnPopup = [this] { PmnuFrPopup(); };
    PmnuFrSn.OnClick = PmnuFrCt.OnClick = [this](auto& Sender) { PmnuFrImgClick(Sender); };
    PmnuFrSelAll.OnClick = [this](auto&) { PmnuFrSelAllClick(); };
    PmnuFrSelClr.OnClick = [this](auto&) { PmnuFrSelClrClick(); };
    for (TPopupMenu* Menu : {&PmnuPg, &PmnuId})
        Menu->OnPopup = [this, Menu] { PmnuIdPopup(*Menu); };
    PmnuPgVis.OnClick = PmnuPgInvis.OnClick = [this](auto& Sender) { PmnuPgVisClick(Sender); };
    PmnuIdInvis.OnClick = [this](auto&) { PmnuIdInvisClick(); };
}

// The panel is hidden during the set-up and shown again only on success, so after False it stays
// hidden.
bool TFrmFrIdCfg::InitIdConfigFrame(std::int16_t AttChangeOption) try {
    SetVisible(false);
    const TLocale Locale = GetUserLocale();
    DateOrder = GetDateOrder(Locale.ShortDateFormat);
    Separators = Locale.Separators;
    AttChangeEnabled = AttChangeOption == 1;
    if (!BuildImageTypes())
        return false;

    // Must come before the index is set, as it fills the combo box with its items.
    LocalizeCaptions();
    CbBoxImg.SetItemIndex(GetComboIndex(itCtAna));
    // No old type is given, since nothing is on show yet. This also keeps ShowImageType from
    // returning early when CurrentType is already CT.
    ShowImageType(itCtAna, std::nullopt);
    SetVisible(true);
    return true;
} catch (const std::exception&) {
    return false;
}

void TFrmFrIdCfg::FinalIdConfigFrame() {
    SetVisible(false);
    FreeFrameObjects();
}

void TFrmFrIdCfg::LocalizeCaptions() {
    BbtnDef.SetText(strings::DefaultButton);
    BbtnDef.Hint = strings::DefaultButtonHint;
    CbBoxImg.SetItems({std::wstring(strings::ScanoTypeName), std::wstring(strings::CtTypeName)});
    CbBoxImg.Hint = strings::ImageTypeHint;
    PmnuFrSn.Caption = strings::ScanoTypeCommand;
    PmnuFrCt.Caption = strings::CtTypeCommand;
    PmnuFrSelAll.Caption = strings::SelectAllCommand;
    PmnuFrSelClr.Caption = strings::SelectNoneCommand;
    PmnuPgVis.Caption = strings::ShowCommand;
    PmnuPgInvis.Caption = PmnuIdInvis.Caption = strings::HideCommand;
}

/// What the editor has before any definition is loaded: the standard sample files.
TEditorContent TFrmFrIdCfg::MakeFirstContent() const {
    // Both arrays are indexed by image type, so their order must follow TImageType.
    constexpr std::array Blocks{strings::SampleCtBlock, strings::SampleScanoBlock};
    constexpr std::array Pictures{strings::SampleCtPicture, strings::SampleScanoPicture};
    TEditorContent First;
    First.FrameConfigs.resize(ImageTypeCount);
    for (const TImageType Type : {itCtAna, itScano}) {
        TFrameData& Files = First.FrameConfigs[Type].FrameData;
        Files = {JoinPath(DataDir, Blocks[Type]), JoinPath(DataDir, Pictures[Type])};
        First.IdBlocks[Type] = LoadIdBlock(Files.IdBlockPath);
    }
    return First;
}

// On a first run the default definition is written, then reduced to the in-use file, and that is
// loaded. Later runs load the existing in-use file, but still fail if the default definition is
// missing and cannot be created.
bool TFrmFrIdCfg::BuildImageTypes() {
    // Has to be in place before LoadImageTypes, which carries the sample paths and blocks over
    // from Content.
    Content = MakeFirstContent();
    const TPath DefaultPath = JoinPath(DataDir, strings::DefaultFileName);
    if (!EnsureDefaultDefinition(DefaultPath) || (!FileExists(IniPath) && !LoadDefinitionFile(DefaultPath, true)))
        return false;
    const auto Ini = LoadIniFile(IniPath);
    if (!Ini || !LoadImageTypes({*Ini, ExtractFileName(IniPath)}))
        return false;
    SetLevelWidthOption(IsLevelWidthShown());
    return true;
}

/// Whether the next set-up could load an in-use file of this text. The editor stays as it is.
bool TFrmFrIdCfg::CanLoad(std::string_view UsesText) try {
    const TIniFile Ini(UsesText);
    const TDefinition Definition{.Ini = Ini, .FileName = ExtractFileName(IniPath), .OnTrial = true};
    // Starts from the first content rather than the current one, because that is what the next
    // set-up will start from.
    TEditorContent Trial = MakeFirstContent();
    return LoadImageType(Trial, itCtAna, Definition) && LoadImageType(Trial, itScano, Definition);
} catch (const std::exception&) {
    return false;
}

/// Reduces a definition, and either makes that the in-use file or loads it into the editor.
bool TFrmFrIdCfg::LoadDefinitionFile(const TPath& FileName, bool AsUses) {
    auto Ini = LoadIniFile(FileName);
    if (!Ini)
        return false;
    ReduceToUsesIni(*Ini);
    if (!AsUses)
        return LoadImageTypes({*Ini, ExtractFileName(FileName)});
    SaveFile(IniPath, Ini->ToText());
    return true;
}

/// Both or neither. The new controls are hidden until a type is shown.
bool TFrmFrIdCfg::LoadImageTypes(const TDefinition& Definition) {
    // Built beside the current content, so that a failure in either type leaves the editor as it
    // was. It must be made before FreeFrameObjects empties Content.
    TEditorContent Loaded = CarryOver(Content);
    if (!LoadImageType(Loaded, itCtAna, Definition) || !LoadImageType(Loaded, itScano, Definition))
        return false;
    // Has to precede the move, which would otherwise destroy the old panels while the scale images
    // are still attached to them.
    FreeFrameObjects();
    Content = std::move(Loaded);
    return true;
}

// The scale images belong to the editor and not to Content, so they are detached before the panels
// go. Afterwards there is no configuration left, and a new one must be loaded before a type can be
// shown.
void TFrmFrIdCfg::FreeFrameObjects() {
    for (TImage* Scale : {&ImgGraySclBlock, &ImgGraySclPalet, &Img50mmScl}) {
        Scale->SetVisible(false);
        Scale->SetParent(nullptr);
    }
    CurrentListItem = nullptr;
    Content = {};
}

// OldType is the type to hide, or none when its controls no longer exist or were never shown. An
// empty OldType never equals NewType, so the type is then set up in full.
void TFrmFrIdCfg::ShowImageType(TImageType NewType, std::optional<TImageType> OldType) {
    if (NewType == OldType)
        return;
    FocusPageList(CurrentPage);
    if (OldType) {
        Content.FrameConfigs.at(*OldType).PageControl->SetVisible(false);
        Content.FrameConfigs.at(*OldType).Panel->SetVisible(false);
    }

    // Must be set before GetShown is called, so that the configuration of the new type is the one
    // made visible.
    CurrentType = NewType;
    const TFrameConfig& Config = GetShown();
    Config.PageControl->SetVisible(true);
    Config.Panel->SetVisible(true);
    Config.Image->Hint = NewType == itCtAna ? strings::CtTypeName : strings::ScanoTypeName;
    CurrentPage = Config.PageControl->GetActivePageIndex();

    // There is one set of scale images for both types, so they move to whichever panel is shown.
    for (TImage* Scale : {&ImgGraySclBlock, &ImgGraySclPalet}) {
        Scale->SetParent(Config.Panel.get());
        Scale->SetBounds(GrayScaleArea);
    }
    Img50mmScl.SetParent(Config.Panel.get());
    // Applies the present state again on the new panel. After FreeFrameObjects that state is
    // hidden.
    Show50mmScale(Img50mmScl.IsVisible());
}

void TFrmFrIdCfg::FocusPageList(int PageIndex) {
    // The index may stem from content that has since been replaced by one with fewer pages, so it
    // is checked against the pages there now.
    if (PageIndex >= 0 && PageIndex < std::ssize(GetShown().Pages))
        GetShown().Pages[PageIndex].ListView->SetFocus();
}

void TFrmFrIdCfg::PmnuFrPopup() {
    // The command for the type already shown is disabled. The tag of each entry holds its image
    // type.
    for (TMenuItem* Entry : {&PmnuFrSn, &PmnuFrCt})
        Entry->Enabled = GetComboIndex(Entry->Tag) != CbBoxImg.GetItemIndex();
}

void TFrmFrIdCfg::PmnuFrImgClick(const TMenuItem& Sender) {
    CbBoxImg.SetItemIndex(GetComboIndex(Sender.Tag));
    // Menu and combo box share one path. A repeated call does no harm, as the handler returns when
    // the type is already current.
    CbBoxImgChange();
}

void TFrmFrIdCfg::CbBoxImgChange() {
    // An index other than that of the scanogram, including no selection, means CT.
    const TImageType NewType = CbBoxImg.GetItemIndex() == GetComboIndex(itScano) ? itScano : itCtAna;
    if (NewType == CurrentType)
        return;
    ShowImageType(NewType, CurrentType);
    CbBoxImg.SetFocus();
}

void TFrmFrIdCfg::BbtnReadClick() {
    TFrmFlDlg Chooser;
    Chooser.SetText(strings::OpenFileCaption);
    Chooser.LblFlDir.SetText(strings::FileLocationLabel);
    Chooser.BbtnOk.SetText(strings::OpenButton);
    Chooser.ListConfigFiles(DataDir, Content.UserInformation.File);
    // Changes to either type count, not just those to the type shown, since reading a file
    // replaces both.
    Chooser.Modified = std::ranges::any_of(Content.FrameConfigs, &TFrameConfig::Modified);
    // The file is read only after mrOk, when the dialog has already asked about unsaved changes.
    if (Chooser.ShowModal() == mrOk && !ReadChosenFile(JoinPath(Chooser.ResultDir, Chooser.ResultFileName)))
        ShowMessage(TIcon::Error, strings::DefinitionReadFailed);
}

/// False, with the editor as it was, for a file that is missing, unreadable or malformed.
bool TFrmFrIdCfg::ReadChosenFile(const TPath& Path) {
    // Lasts until the function returns, by whichever path.
    const TWaitCursor Hourglass;
    try {
        if (!LoadDefinitionFile(Path, false))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    CbBoxImg.SetItemIndex(GetComboIndex(itCtAna));
    // The view returns to CT whatever was shown before. The old controls went with the old
    // content, so there is no type to hide; passing CurrentType would skip the set-up if that was
    // CT.
    ShowImageType(itCtAna, std::nullopt);
    SetLevelWidthOption(IsLevelWidthShown());
    SyncGrayScaleOption();
    return true;
}

} // namespace quadrell
