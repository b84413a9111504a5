#pragma once

#include "layout/UnDispIdSmp.h"
#include "ui/Buttons.h"
#include "ui/Edits.h"
#include "ui/Graphics.h"
#include "ui/ItemLists.h"
#include "ui/Menu.h"

namespace quadrell {

/// The simple-ID editor. Edits live in the preview's labels and the definition's font until they are written.
class TFrmSimpleId : public ui::TPanel {
public:
    explicit TFrmSimpleId(ui::TControlInit Init);

    ui::TGroupBox GrpBxSimpleIdItem{{this, {0, 0, 184, 514}, L" 簡易ID表示設定 "}};
    ui::TLabel LblSelFormat{{&GrpBxSimpleIdItem, {24, 20, 156, 16}, L"フォーマット"}};
    ui::TComboBox CbBoxFormat{{&GrpBxSimpleIdItem, {24, 40, 145, 20}},
                              {L"縦 １ × 横 １", L"縦 ２ × 横 １", L"縦 １ × 横 ２", L"縦 ２ × 横 ２", L"縦 ３ × 横 ２",
                               L"縦 ２ × 横 ３", L"縦 ３ × 横 ３", L"縦 ４ × 横 ４", L"縦 ５ × 横 ５"}};
    ui::TLabel LblDrawMatrix{{&GrpBxSimpleIdItem, {24, 76, 156, 16}, L"描画マトリックスサイズ"}};
    ui::TEdit EditDrawMatrix{{&GrpBxSimpleIdItem, {24, 96, 145, 20}}, {.ReadOnly = true}};
    ui::TBevel BevelTop{{&GrpBxSimpleIdItem, {8, 134, 170, 2}}};
    ui::TLabel LblNowFormat{{&GrpBxSimpleIdItem, {24, 148, 156, 16}, L"選択中の画面フォーマット"}};
    ui::TEdit EditNowFormat{{&GrpBxSimpleIdItem, {24, 168, 145, 20}}, {.ReadOnly = true}};
    ui::TBevel BevelMid{{&GrpBxSimpleIdItem, {8, 206, 170, 2}}};
    ui::TButton BtnFont{{&GrpBxSimpleIdItem, {72, 224, 100, 25}, L"フォント ..."}};
    ui::TBevel BevelBtm{{&GrpBxSimpleIdItem, {8, 262, 170, 2}}};
    ui::TButton BtnWrite{{&GrpBxSimpleIdItem, {72, 280, 100, 25}, L"書き込み"}};
    ui::TScrollBox ScrlBxImgBase{{this, {184, 0, 514, 514}}};
    ui::TPanel PnlImgBase{{&ScrlBxImgBase, {0, 0, 512, 512}}};
    ui::TPopupMenu PopupMenuItems;
    ui::TPopupMenu PopupMenuProperty;

    void InitSimpleIdFrame();
    /// Drops unsaved edits without asking.
    void FinalSimpleIdFrame();
    void SelectFormat(std::int32_t FormatCode);

    /// These two are there between set-up and teardown. Label k stands for item k, from 1 to 10.
    TDispSimpleId& GetDispSimpleId() { return *DispSimpleId; }
    ui::TLabel& GetLabel(int ItemNo) { return Labels.at(ItemNo - 1); }

private:
    void BuildMenus();
    void RedrawPreview();
    void PlaceLabel(ui::TLabel& Label, const TSimpleIdItem& Row);
    void MoveToRightEdge(ui::TLabel& Label) const;
    bool AskForX(ui::TLabel& Label) const;
    bool ApplyProperty(ui::TLabel& Label, int Command);
    TSimpleIdItem MakeRow(const ui::TLabel& Label) const;
    bool WriteDefinition();

    void CbBoxFormatClick();
    void BtnFontClick();
    void BtnWriteClick();
    void PopupMenuItemsPopup();
    void PopupMenuItemsClick(const ui::TMenuItem& Sender);
    void PopupPropClick(const ui::TMenuItem& Sender);
    void tLblSimpleIdContextPopup(const ui::TLabel& Sender);

    std::unique_ptr<TDispSimpleId> DispSimpleId;
    bool Modified = false;
    int LastFormatIndex = -1; ///< of the format that the preview shows
    std::unique_ptr<ui::TImage> PreviewImage;
    int PopupLabelNo = 0; ///< the label whose menu is open, or 0
    std::deque<ui::TLabel> Labels;
};

} // namespace quadrell
