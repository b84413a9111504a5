// The input is a definition, and also the in-use file: read, reduce, upgrade, load into the editor and save.
#include "Fuzzing.h"
#include "Samples.h"
#include "overlay/DefinitionFiles.h"
#include "overlay/FrmFrConfig.h"
#include "support/BlankDesktop.h"

namespace quadrell::test {
namespace {

// For both entries of the image box, the PmnuFrSelAll handler runs first; then each item's shape
// is pressed at its centre and released, and its list item's check is flipped.
void ToggleEverything(TFrmFrIdCfg& Editor) {
    for (const int Entry : {0, 1}) {
        Editor.CbBoxImg.Pick(Entry);
        Editor.PmnuFrSelAll.OnClick(Editor.PmnuFrSelAll);
        // Looked up anew after each pick, as the pick may change the current type.
        const TFrameConfig& Config = Editor.GetContent().FrameConfigs.at(Editor.GetCurrentType());
        for (const TPageItem& Page : Config.Pages)
            for (const TIdConfig& Item : Page.Items) {
                Config.Panel->PressMouse(ui::mbLeft, ui::ssLeft, Item.Shape->GetBounds().GetCenter());
                Config.Panel->ReleaseMouse(ui::mbLeft);
                Item.ListItem->SetChecked(!Item.ListItem->IsChecked());
            }
    }
}

// Toggling and saving need an editor that accepted the files, but FinalIdConfigFrame runs either
// way.
void EditAndSave() {
    TFrmFrIdCfg Editor({});
    if (Editor.InitIdConfigFrame(1)) {
        ToggleEverything(Editor);
        Editor.BbtnOKClick();
    }
    Editor.FinalIdConfigFrame();
}

} // namespace

void Fuzz(std::string_view Input) {
    // Parse, write and parse again: the section names must come out the same, whatever the input
    // holds.
    const std::string Written = TIniFile(Input).ToText();
    Require(TIniFile(Written).GetSectionNames() == TIniFile(Input).GetSectionNames(), "writing keeps the sections");

    static const std::string Block = samples::MakeCtBlock();
    const TBlankDesktop Desktop;
    PutFile(DataPath + L"SampleCtId.cti", Block);
    PutFile(DefaultPath, Input);
    PutFile(UsesPath, Input);
    EditAndSave();
    // EditAndSave may have rewritten this file, so the raw input is put back for the upgrade to
    // work on.
    PutFile(UsesPath, Input);
    if (UpgradeUsesIniFile(UsesPath))
        Require(ReadKey(UsesPath, "UserInformation", L"Version") == "V1.93", "an upgraded file has the version");
    Require(GetFile(DefaultPath) == Input, "the definition is only read");
}

} // namespace quadrell::test
