#pragma once

#include "layout/FrmSmplId.h"
#include "layout/LayoutRecord.h"
#include "layout/PenColors.h"
#include "overlay/FrmFrConfig.h"
#include "resources/Pictures.h"

namespace quadrell {

/// The layout-settings dialog. Its controls stand in tab order; the hidden ones carry record fields through it.
class TFormSetLayout : public ui::TForm {
public:
    TFormSetLayout();

    ui::TPageControl PageCtrl{{this, {0, 0, 890, 539}}};

    ui::TTabSheet TabSheetBase{PageCtrl, L"配置/表示順序"};
    ui::TGroupBox GrpBxAlign{{&TabSheetBase, {0, 0, 524, 497}, L" 配置 "}};

    ui::TGroupBox GroupBoxImgArea{{&GrpBxAlign, {10, 18, 503, 175}, L"画像領域の配置"}};
    ui::TImage ImageArLeft{{&GroupBoxImgArea, {20, 30, 105, 105}}, pictures::DrawPlacement(apLeft)};
    ui::TImage ImageArCenter{{&GroupBoxImgArea, {200, 30, 105, 105}}, pictures::DrawPlacement(apCenter)};
    ui::TImage ImageArRight{{&GroupBoxImgArea, {380, 30, 105, 105}}, pictures::DrawPlacement(apRight)};
    ui::TRadioButton RadioButtonArLeft{{&GroupBoxImgArea, {20, 140, 105, 18}, L"左側"}};
    ui::TRadioButton RadioButtonArCenter{{&GroupBoxImgArea, {200, 140, 105, 18}, L"中央"}};
    ui::TRadioButton RadioButtonArRight{{&GroupBoxImgArea, {380, 140, 105, 18}, L"右側"}};

    // A caption reads columns by rows; the tag is the format code.
    ui::TGroupBox GroupBoxFrmFmt{{&GrpBxAlign, {8, 210, 200, 100}, L"表示フォーマット"}};
    ui::TRadioButton RadioBtnFmt11{{&GroupBoxFrmFmt, {8, 20, 60, 18}, L"１：１", {}, 11}};
    ui::TRadioButton RadioBtnFmt21{{&GroupBoxFrmFmt, {71, 20, 60, 18}, L"１：２", {}, 21}};
    ui::TRadioButton RadioBtnFmt12{{&GroupBoxFrmFmt, {134, 20, 60, 18}, L"２：１", {}, 12}};
    ui::TRadioButton RadioBtnFmt22{{&GroupBoxFrmFmt, {8, 46, 60, 18}, L"２：２", {}, 22}};
    ui::TRadioButton RadioBtnFmt32{{&GroupBoxFrmFmt, {71, 46, 60, 18}, L"２：３", {}, 32}};
    ui::TRadioButton RadioBtnFmt23{{&GroupBoxFrmFmt, {134, 46, 60, 18}, L"３：２", {}, 23}};
    ui::TRadioButton RadioBtnFmt33{{&GroupBoxFrmFmt, {8, 72, 60, 18}, L"３：３", {}, 33}};
    ui::TRadioButton RadioBtnFmt44{{&GroupBoxFrmFmt, {71, 72, 60, 18}, L"４：４", {}, 44}};
    ui::TRadioButton RadioBtnFmt55{{&GroupBoxFrmFmt, {134, 72, 60, 18}, L"５：５", {}, 55}};

    ui::TGroupBox GroupBoxDisp{{&GrpBxAlign, {216, 210, 209, 100}, L"表示"}};
    ui::TCheckBox CheckBoxDispImgId{{&GroupBoxDisp, {12, 20, 185, 18}, L"画像ID表示"}};
    ui::TCheckBox CheckBoxDispActFrame{{&GroupBoxDisp, {12, 46, 185, 18}, L"選択フレーム枠表示"}};
    ui::TCheckBox CheckBoxHighQuality{{&GroupBoxDisp, {12, 72, 185, 18}, L"縮小 高画質表示"}};

    ui::TGroupBox GrpBxScrlBar{{&GrpBxAlign, {8, 314, 200, 110}, L"スクロールバー"}};
    ui::TRadioButton RdoBtnScrlOff{{&GrpBxScrlBar, {8, 20, 180, 18}, L"非表示", {}, sbHidden}};
    ui::TRadioButton RdoBtnScrlSide{{&GrpBxScrlBar, {8, 40, 180, 18}, L"画像に重ならない", {}, sbBeside}};
    ui::TRadioButton RdoBtnScrlOverlap{{&GrpBxScrlBar, {8, 60, 180, 18}, L"画像に重なる", {}, sbOver}};
    ui::TLabel LblMovePerDelta{{&GrpBxScrlBar, {8, 86, 142, 13}, L"更新枚数/ホイール回転量"}};
    ui::TSpinEdit SpinEditMovePerDelta{{&GrpBxScrlBar, {151, 82, 43, 21}}, {1, 99}};

    ui::TGroupBox GroupBoxPenColor{{&GrpBxAlign, {216, 314, 209, 56}, L"ペンの色 初期値"}};
    ui::TColorBox ColorBoxPen{{&GroupBoxPenColor, {12, 22, 185, 22}}, ListPenColors(), ui::clYellow};

    ui::TMemo MemoWarning{{.Parent = &GrpBxAlign, .Bounds = {48, 440, 369, 48}, .Enabled = false}};

    ui::TGroupBox GrpBxOrder{{&TabSheetBase, {528, 0, 353, 497}, L" 表示順序 "}};
    // "Vert" is the one that fills row by row.
    ui::TGroupBox GroupBoxFrameOdr{{&GrpBxOrder, {10, 18, 333, 175}, L"フレーム順序"}};
    ui::TImage ImageVert{{&GroupBoxFrameOdr, {40, 30, 105, 105}}, pictures::DrawFrameOrder(false)};
    ui::TImage ImageHori{{&GroupBoxFrameOdr, {188, 30, 105, 105}}, pictures::DrawFrameOrder(true)};
    ui::TRadioButton RadioButtonVert{{&GroupBoxFrameOdr, {40, 140, 105, 18}, L"横方向"}};
    ui::TRadioButton RadioButtonHori{{&GroupBoxFrameOdr, {188, 140, 105, 18}, L"縦方向"}};
    ui::TGroupBox GroupBoxPageDiv{{&GrpBxOrder, {10, 210, 333, 60}, L" 患者･シリーズ ページ区切り"}};
    ui::TCheckBox CheckBoxPageDiv{{&GroupBoxPageDiv, {12, 26, 160, 18}, L"区切りなし"}};
    ui::TGroupBox GroupBoxSkip{{&GrpBxOrder, {10, 287, 333, 60}, L"スキップ表示"}};
    ui::TCheckBox CheckBoxSkip{{&GroupBoxSkip, {12, 26, 160, 18}, L"スキップ表示あり"}};
    ui::TLabel LabelSkipCnt{{&GroupBoxSkip, {188, 26, 62, 18}, L"スキップ数"}};
    ui::TSpinEdit SpinEditSkipCnt{{&GroupBoxSkip, {250, 24, 43, 21}}, {1, 10}};
    ui::TGroupBox GroupBox1{{&GrpBxOrder, {10, 364, 333, 60}, L"　先頭フレーム　"}};
    ui::TCheckBox CheckBoxRefScanoFrm{{&GroupBox1, {12, 26, 200, 18}, L"先頭=Ref.Scano固定"}};

    // The overlay editor finds the named controls by their names.
    ui::TTabSheet TabSheetIdItems{PageCtrl, L"オーバーレイ"};
    ui::TPanel PnlSelDispItem{{&TabSheetIdItems, {0, 0, 153, 514}}};
    ui::TGroupBox GroupBoxSel{{&PnlSelDispItem, {1, 6, 152, 236}, L"表示項目"}};
    ui::TCheckBox ChkBoxID{{&GroupBoxSel, {6, 20, 143, 18}, L"画像ID"}};
    ui::TCheckBox ChkBoxLW{{&GroupBoxSel, {6, 50, 143, 18}, L"ウィンドウレベル／幅", L"ChkBoxLW", 1}};
    ui::TCheckBox ChkBox50Scl{{&GroupBoxSel, {6, 80, 143, 18}, L"50㎜スケール", L"ChkBox50Scl", 2}};
    ui::TCheckBox ChkBoxGray{{&GroupBoxSel, {6, 110, 143, 18}, L"階調スケール", L"ChkBoxGray", 3}};
    ui::TRadioGroup RadioGrpGrayType{
        {&GroupBoxSel, {20, 140, 120, 60}, L"階調スケール表示", L"RadioGrpGrayType"}, {L"パレット", L"ブロック"}, 0, 1};
    TFrmFrIdCfg FrmFrIdCfg1{{&TabSheetIdItems, {155, 0, 727, 514}}};

    ui::TTabSheet TabSheetHide{PageCtrl, L"簡易ID", false};
    TFrmSimpleId FrmSimpleId1{{&TabSheetHide, {0, 0, 698, 514}}};

    ui::TCheckBox ChkBoxScano{Hidden(TabSheetHide, {348, 110, 181, 18}, L"スキャノディスプレイ")};
    ui::TGroupBox GroupBoxScn{Hidden(TabSheetHide, {348, 134, 181, 187}, L"スキャノディスプレイ")};
    ui::TLabel LabelMtx{{&GroupBoxScn, {12, 24, 90, 18}, L"マトリックス"}};
    ui::TSpinEdit SpinEditSMtx{{&GroupBoxScn, {112, 22, 57, 21}}, {4, 512, 4}};
    ui::TRadioGroup RadioGrpSPos{
        {&GroupBoxScn, {12, 52, 157, 69}, L"表示位置"}, {L"左上", L"左下", L"右上", L"右下"}, 1, 2};
    ui::TRadioGroup RadioGrpSLine{{&GroupBoxScn, {12, 133, 157, 44}, L"スライスライン表示"}, {L"なし", L"あり"}, 0, 2};

    ui::TGroupBox GroupBoxOrder{Hidden(TabSheetHide, {704, 6, 172, 105}, L"描画順序")};
    ui::TListBox ListBoxOrder{{&GroupBoxOrder, {10, 18, 122, 78}}, 12};
    ui::TSpeedButton SpeedButtonUp{{&GroupBoxOrder, {139, 32, 23, 22}, {}, {}, -1}, pictures::DrawArrowGlyph(true)};
    ui::TSpeedButton SpeedButtonDown{{&GroupBoxOrder, {139, 60, 23, 22}, {}, {}, 1}, pictures::DrawArrowGlyph(false)};

    ui::TGroupBox GroupBoxAssignSer{Hidden(TabSheetHide, {704, 119, 172, 100}, L"シリーズ別割り当て")};
    ui::TRadioButton RadioButtonNoSer{{&GroupBoxAssignSer, {12, 20, 148, 18}, L"なし"}};
    ui::TRadioButton RadioButtonLineSer{{&GroupBoxAssignSer, {12, 46, 148, 18}, L"行単位"}};
    ui::TRadioButton RadioButtonFrmSer{{&GroupBoxAssignSer, {12, 72, 148, 18}, L"フレーム単位"}};
    ui::TGroupBox GroupBoxId{Hidden(TabSheetHide, {704, 227, 172, 100}, L"画像ID情報選択")};

    ui::TPanel PanelButtons{{this, {0, 539, 890, 51}}};
    ui::TButton BitBtnOk{{&PanelButtons, {110, 10, 106, 31}, L"OK"}, ui::mrOk};
    ui::TButton BitBtnCancel{{&PanelButtons, {230, 10, 106, 31}, L"キャンセル"}, ui::mrCancel};
    ui::TButton BitBtnHelp{Hidden(PanelButtons, {350, 10, 106, 31}, L"ヘルプ(&H)")};

    /// Comes after the two editors are set up. It changes one field itself: a ScanoMatrix of 0 becomes 128.
    void LoadFromRecord(TLayoutRecord& Rec);
    void ApplyNarrowLayout();
    void LocalizePenColors(ui::TColor PenColor);
    void StoreToRecord(TLayoutRecord& Rec, std::int32_t Matrix, std::int32_t LineHeight, std::int32_t CharWidth) const;

private:
    static ui::TControlInit Hidden(ui::TWinControl& Parent, const ui::TRect& Bounds, const wchar_t* Text) {
        return {.Parent = &Parent, .Bounds = Bounds, .Text = Text, .Visible = false, .Enabled = false};
    }

    void LoadSettings(const TLayoutSettings& Settings);
    void LoadOverlay(const TOverlaySettings& Overlay);
    void StoreSettings(TLayoutSettings& Settings, std::int32_t FormatCode) const;
    void StoreOverlay(TOverlaySettings& Overlay) const;
    void ConnectOverlayEditor();
    void MoveDrawItem(int To);

    void FormShow();
    void CheckBoxDispImgIdClick();
    void CheckBoxSkipClick();
    void ChkBoxScanoClick();
    void ChkBoxIDClick();
    void ChkBoxGrayClick();
    void ChkBoxLW_50mmClick(const ui::TCheckBox& Sender);
    void ListBoxOrderDragDrop(int Target);
    void SpeedButtonUpDnClick(const ui::TSpeedButton& Sender);

    const std::array<ui::TRadioButton*, 9> FormatButtons{&RadioBtnFmt11, &RadioBtnFmt21, &RadioBtnFmt12,
                                                         &RadioBtnFmt22, &RadioBtnFmt32, &RadioBtnFmt23,
                                                         &RadioBtnFmt33, &RadioBtnFmt44, &RadioBtnFmt55};
    const std::array<ui::TRadioButton*, 3> ScrollButtons{&RdoBtnScrlOff, &RdoBtnScrlSide, &RdoBtnScrlOverlap};
    // By the value that each stands for. The last also stands for any other value.
    const std::array<ui::TRadioButton*, 3> AreaButtons{&RadioButtonArLeft, &RadioButtonArCenter, &RadioButtonArRight};
    const std::array<ui::TRadioButton*, 2> OrderButtons{&RadioButtonVert, &RadioButtonHori};
    const std::array<ui::TRadioButton*, 3> SeriesButtons{&RadioButtonNoSer, &RadioButtonLineSer, &RadioButtonFrmSer};

    bool LayoutOnly = false;
};

} // namespace quadrell
