// The overlay editor's records: for each image type, what the definition says and the controls that show it.
#pragma once

#include "overlay/DefinitionReader.h"
#include "overlay/ItemAdjustments.h"
#include "platform/Path.h"
#include "ui/Graphics.h"
#include "ui/ListView.h"
#include "ui/PageControl.h"

namespace quadrell {

enum TImageType { itCtAna, itScano };

constexpr int ImageTypeCount = 2;
constexpr ui::TRect PictureArea{0, 0, 512, 512};

/// The row is the master: its check mark is the item's visibility and its selection the item's selection.
struct TIdConfig {
    std::unique_ptr<ui::TLabel> Label;
    std::unique_ptr<ui::TShape> Shape; ///< the frame around a selected label
    ui::TListItem* ListItem = nullptr;
    TIdData IdData;
    bool Selected = false;    ///< and visible
    bool Substituted = false; ///< shown as the pitch, but stored as the beam pitch
};

struct TPageItem {
    std::unique_ptr<ui::TTabSheet> TabSheet;
    std::unique_ptr<ui::TListView> ListView;
    TPageData PageData;
    std::vector<TIdConfig> Items;
};

/// The sample files in force. A definition can name others, and those stay for the rest of the dialog.
struct TFrameData {
    TPath IdBlockPath; ///< empty after an override that failed
    TPath PicturePath;
};

struct TFrameConfig {
    std::unique_ptr<ui::TPanel> Panel;
    std::unique_ptr<ui::TImage> Image;
    std::unique_ptr<ui::TPageControl> PageControl;
    TFrameData FrameData;
    std::vector<TGroupData> Groups;
    std::vector<TPageItem> Pages;
    std::vector<std::int32_t> SelItems; ///< the numbers of the selected and visible items, each once
    bool Modified = false;
};

struct TUserInformation {
    std::wstring File; ///< the definition that the loaded one derives from
};

/// All that loading a definition sets. A new one is built beside the old, so that a failure changes nothing.
struct TEditorContent {
    std::array<std::shared_ptr<const TImageIdBlock>, ImageTypeCount> IdBlocks;
    std::vector<TFrameConfig> FrameConfigs; ///< by image type; empty unless the editor is set up
    ui::TFont DefaultFont;
    ui::TLabel* WidthLabel = nullptr;
    ui::TLabel* LevelLabel = nullptr;
    TUserInformation UserInformation;
    std::vector<TScanTypeEntry> ScanTypes;
    TAttChangeTbl AttChange;
};

} // namespace quadrell
