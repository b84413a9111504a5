#pragma once

#include "overlay/UnBasInfo.h"
#include "resources/Pictures.h"
#include "ui/Buttons.h"
#include "ui/ItemLists.h"
#include "ui/Menu.h"

namespace quadrell {

/// The overlay item editor. Code changes the rows of the page lists, and the rows' handlers do the rest,
/// inside the call. The comments below name the file that holds each group of methods.
class TFrmFrIdCfg : public ui::TPanel {
public:
    explicit TFrmFrIdCfg(ui::TControlInit Init);

    ui::TPanel PnlCfg{{this, {0, 0, 727, 514}}};
    ui::TPanel PnlPg{{&PnlCfg, {1, 1, 213, 512}}};
    ui::TPanel PnlTop{{&PnlPg, {0, 0, 213, 56}}};
    ui::TLabel LblImg{{&PnlTop, {16, 11, 180, 13}, L"設定する画像タイプ"}};
    ui::TComboBox CbBoxImg{{&PnlTop, {16, 26, 180, 20}}};
    ui::TPanel PnlBtm{{&PnlPg, {0, 471, 213, 41}}};
    ui::TButton BbtnDef{{.Parent = &PnlBtm, .Bounds = {56, 8, 100, 25}, .Visible = false, .Enabled = false}};
    ui::TButton BbtnRead{{&PnlBtm, {56, 8, 100, 25}, L"ファイル ..."}};
    ui::TPanel PnlFrBkg{{&PnlCfg, {214, 1, 512, 512}}};

    // These three lie on the picture of the type shown.
    ui::TImage ImgGraySclPalet{{.Visible = false}, pictures::DrawGrayScale(1)};
    ui::TImage ImgGraySclBlock{{.Visible = false}, pictures::DrawGrayScale(16)};
    ui::TImage Img50mmScl{{.Visible = false}, pictures::Draw50mmScale()};

    // The menus of the picture, the lists and the labels. The set-up gives them their captions.
    ui::TPopupMenu PmnuFr{};
    ui::TMenuItem& PmnuFrSn = PmnuFr.Add({}, itScano);
    ui::TMenuItem& PmnuFrCt = PmnuFr.Add({}, itCtAna);
    ui::TMenuItem& PmnuFrSplt1 = PmnuFr.AddSeparator();
    ui::TMenuItem& PmnuFrSelAll = PmnuFr.Add({});
    ui::TMenuItem& PmnuFrSelClr = PmnuFr.Add({});
    ui::TPopupMenu PmnuPg{};
    ui::TMenuItem& PmnuPgVis = PmnuPg.Add({}, 0);
    ui::TMenuItem& PmnuPgInvis = PmnuPg.Add({}, 1);
    ui::TPopupMenu PmnuId{};
    ui::TMenuItem& PmnuIdInvis = PmnuId.Add({});

    const TEditorContent& GetContent() const { return Content; }
    TImageType GetCurrentType() const { return CurrentType; }

    // FrmFrConfig.cpp
    /// True when the editor is ready. An AttChangeOption of 1 turns the pitch substitution on.
    bool InitIdConfigFrame(std::int16_t AttChangeOption);
    void FinalIdConfigFrame();

    // FrmFrSave.cpp
    /// Saves the items' visibility. A failure leaves the file as it was, and is not reported.
    void BbtnOKClick();

    // FrmFrToggles.cpp
    void SetEditEnabled(bool Enable);
    void ShowGrayScale(bool Show, int GrayType);
    void ShowLevelWidth(bool Show);
    void Show50mmScale(bool Show);

private:
    /// An item of the type shown.
    struct TFoundItem {
        TIdConfig& Item;
        int PageIndex;
    };

    /// A definition in memory, and the name of its file.
    struct TDefinition {
        const TIniFile& Ini;
        std::wstring FileName;
        bool OnTrial = false; ///< loaded only to see whether it can be, so no box comes up
    };

    /// The combo box lists the scanogram first.
    static int GetComboIndex(int ImageType) { return ImageType ^ 1; }
    TFrameConfig& GetShown() { return Content.FrameConfigs.at(CurrentType); }

    // FrmFrConfig.cpp
    void LocalizeCaptions();
    TEditorContent MakeFirstContent() const;
    bool BuildImageTypes();
    bool CanLoad(std::string_view UsesText);
    bool LoadDefinitionFile(const TPath& FileName, bool AsUses);
    bool LoadImageTypes(const TDefinition& Definition);
    void FreeFrameObjects();
    void ShowImageType(TImageType NewType, std::optional<TImageType> OldType);
    void FocusPageList(int PageIndex);
    void PmnuFrPopup();
    void PmnuFrImgClick(const ui::TMenuItem& Sender);
    void CbBoxImgChange();
    void BbtnReadClick();
    bool ReadChosenFile(const TPath& Path);

    // FrmFrLoading.cpp
    bool LoadImageType(TEditorContent& Target, TImageType ImageType, const TDefinition& Definition);
    bool LoadPage(TEditorContent& Target, TImageType ImageType, const TIniFile& Ini, const std::string& Caption);
    bool LoadItem(TEditorContent& Target, TIdConfig& Item, std::wstring_view RefFile) const;
    static std::shared_ptr<const TImageIdBlock> LoadIdBlock(const TPath& Path);
    static void ReadSampleImage(TEditorContent& Target, TImageType ImageType, const TDefinition& Definition);

    // FrmFrControls.cpp
    void CreateTypeControls(TFrameConfig& Config, TImageType ImageType);
    void CreatePageControls(TFrameConfig& Config, TImageType ImageType, int PageIndex);
    void CreateItemControls(TPageItem& Page, TImageType ImageType, int PageIndex, int ItemIndex);
    void AttachItemControls(TFrameConfig& Config);

    // FrmFrSelection.cpp
    /// By the name of its label or frame, or by its row's caption. None unless exactly one item matches.
    std::optional<TFoundItem> FindItemByName(std::wstring_view ItemName);
    std::optional<TFoundItem> FindItemOfEvent(const ui::TListItem& Row);
    void MakeCurrent(const TFoundItem& Found);
    void ShowAsSelected(TIdConfig& Item, bool Selected);
    static void BringItemToFront(const TIdConfig& Item);
    void ClearAllSelection();
    void ClearHidePageSelect(int PageIndex);
    void SetItemSelected(TIdConfig& Item, bool Selected);
    /// Sets the rows of the other members of the item's group, unless that is already going on.
    void PropagateGroup(const TIdConfig& Item, void (ui::TListItem::*SetState)(bool), bool Value);
    void tLblIdMouseDown(const ui::TControl& Sender, ui::TShiftState Shift);
    void tLblIdMouseUp(ui::TMouseButton Button);
    void tLblIdContextPopup(ui::TPoint MousePos);
    void tImgFrMouseDown(ui::TMouseButton Button);
    void tPgFrChange(const ui::TPageControl& Sender);
    void tLvPgSelectItem(const ui::TListItem& Row, bool Selected);
    void tLvPgMouseDown(ui::TListItem* Row, ui::TMouseButton Button, ui::TShiftState Shift);
    void tLvPgKeyDown(int Key, ui::TShiftState Shift);
    void tLvPgContextPopup(const ui::TListItem* Row, ui::TPoint MousePos);
    void tLvPgEnter();
    void PmnuFrSelAllClick();
    void PmnuFrSelClrClick();

    // FrmFrVisibility.cpp
    void SetItemVisible(TIdConfig& Item, bool Shown);
    std::vector<ui::TListItem*> CollectActionSet();
    void tLvPgChange(const ui::TListItem& Row);
    void PmnuIdPopup(const ui::TPopupMenu& Sender);
    void PmnuPgVisClick(const ui::TMenuItem& Sender);
    void PmnuIdInvisClick();

    // FrmFrSave.cpp
    bool SaveVisibility(const TPath& Path);
    std::optional<std::string> MakeUsesText(std::optional<TIniFile> Base);

    // FrmFrToggles.cpp
    bool IsLevelWidthShown() const;
    void ShowGrayImages(bool Show, int GrayType);
    void SetLevelWidthOption(bool Value);
    void SyncGrayScaleOption();
    void Sync50mmScaleOption();

    const TPath DataDir;
    const TPath IniPath; ///< of the in-use file
    TEditorContent Content;
    TDateOrder DateOrder = doYMD;
    TSeparators Separators;
    bool AttChangeEnabled = false;

    TImageType CurrentType = itCtAna;
    int CurrentPage = 0;
    ui::TListItem* CurrentListItem = nullptr;
    bool CollectFromLabels = false; ///< the last menu was a label's, not a list's
    bool SelectChanged = false;     ///< the last change of a row was one of its selection, not of its check mark
    bool Propagating = false;
    std::wstring PressedName; ///< of the label or frame that is pressed
    ui::TShiftState PressedShift = 0;
};

} // namespace quadrell
