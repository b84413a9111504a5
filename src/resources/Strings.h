// The string table: the messages, and the names by which the library finds its files and its host.
// The captions of a form's controls stand with the controls.
#pragma once

#include <array>
#include <string_view>

namespace quadrell::strings {

using TText = std::wstring_view;

// Files, relative to the current directory.
constexpr TText LayoutFile = LR"(..\Datas\ComDatas\FrameLayout.dat)";
constexpr TText FrameTables1024 = LR"(..\Datas\ComDatas\MlConf1024.ini)";
constexpr TText FrameTables512 = LR"(..\Datas\ComDatas\MlConf512.ini)";
constexpr TText SimpleIdFile = LR"(..\Datas\FrSimpleId\DispSimpleId.ini)";
constexpr TText DataDirectory = LR"(..\Datas\FrIdDatas)";

// Files in the data directory.
constexpr TText DefaultFileName = L"FrIdDefault.ini";
constexpr TText UsesFileName = L"FrIdViewerUses.ini";
constexpr TText SampleCtBlock = L"SampleCtId.cti";
constexpr TText SampleScanoBlock = L"SampleSnId.cts";
constexpr TText SampleCtPicture = L"SampleCtImg.jpg";
constexpr TText SampleScanoPicture = L"SampleSnImg.jpg";

// Notices to the host.
constexpr TText HostWindowTitle = L"CT Image Viewer";
constexpr TText LayoutReadFailed =
    L"レイアウト情報の読み込みでエラーが発生しました。(CODE = %d)\nデフォルトのレイアウトにします。";
constexpr TText LayoutWriteFailed = L"レイアウト情報の書き込みでエラーが発生しました。(CODE = %d)";
constexpr TText DefinitionReadFailed = L"画像ID表示情報の読み込みでエラーが発生しました。";

// The layout dialog.
constexpr TText Attention = L"注意：";
constexpr TText OverlayNotEditable = L"オーバーレイ情報は編集できません。";
constexpr TText ScrollBarShown = L"表示";

/// The name of draw-item code n stands at index n - 1.
constexpr std::array<TText, 6> DrawItemNames{L"画像ID",       L"レベル･幅", L"階調スケール",
                                             L"Ref.スキャノ", L"測定結果",  L"50㎜スケール"};

// The simple-ID editor.
constexpr TText CanvasSize = L"縦 %d × 横 %d";
constexpr TText SaveEditsQuestion = L"未保存の編集データがあります。保存しますか？";
constexpr TText XInputCaption = L"X座標入力";
constexpr TText XInputPrompt = L"%d ～ %d の範囲で、X座標を入力します。";
constexpr TText CannotCreateFile = L"ファイル %s を作成できません";
constexpr TText CannotOpenFile = L"ファイル %s を開けません";

// The overlay editor.
constexpr TText CtTypeName = L"その他";
constexpr TText ScanoTypeName = L"スキャノグラム画像";
constexpr TText ImageTypeHint = L"設定画像の切り換え";
constexpr TText DefaultButton = L"デフォルト";
constexpr TText DefaultButtonHint = L"デフォルトに戻す";
constexpr TText CtTypeCommand = L"その他(&C)";
constexpr TText ScanoTypeCommand = L"スキャノグラム画像(&S)";
constexpr TText SelectAllCommand = L"すべて選択(&A)";
constexpr TText SelectNoneCommand = L"選択解除(&Z)";
constexpr TText ShowCommand = L"表示(&V)";
constexpr TText HideCommand = L"非表示(&I)";
constexpr TText ItemNameColumn = L"項目名";
constexpr TText WindowWidthMark = L"E";
constexpr TText BadSampleBlock = L"画像ファイルが不正です。オフセットを取得できません。";
constexpr TText BadSampleBlockCaption = L"画像ファイル不正エラー";

// The definition-file chooser.
constexpr TText OpenFileCaption = L"ファイルを開く";
constexpr TText FileLocationLabel = L"ファイルの場所(&I):";
constexpr TText ExistingFilesLabel = L"既存ファイル(&L):";
constexpr TText OpenButton = L"開く(&O)";
constexpr TText CancelButton = L"キャンセル";
constexpr TText InUseMark = L"使用中";
constexpr TText EditingMark = L"編集中";
constexpr TText FileNotFound = L"<%s> 設定ファイルが見つかりません。";
constexpr TText RereadEditingQuestion = L"編集中ファイル <%s> を読み直します。\nよろしいですか？";
constexpr TText RereadInUseQuestion = L"使用中ファイル <%s> を読み直します。\nよろしいですか？";
constexpr TText DiscardEditsQuestion = L"編集内容を破棄して、<%s> を読み込みます。\nよろしいですか？";

} // namespace quadrell::strings
