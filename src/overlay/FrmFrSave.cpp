// Saves the overlay editor's visibility into the in-use file.
#include "overlay/DefinitionFormat.h"
#include "overlay/FrmFrConfig.h"
#include "overlay/UsesForm.h"
#include "platform/File.h"
#include "text/Fields.h"

namespace quadrell {
namespace {

/// The line has been loaded, so it has the field. That is its last character, unless it has surplus ones.
std::string SetVisibleFlag(std::string_view Line, bool Visible) {
    const std::string_view Flag = SplitFields(Line).at(ifVisible);
    return std::string(Line).replace(Flag.data() - Line.data(), Flag.size(), Visible ? "1" : "0");
}

void WritePage(TIniFile& Ini, std::string_view PagesSection, const TPageItem& Page, const TAttChangeTbl& AttChange) {
    Ini.Write(PagesSection, Page.PageData.Caption, Page.PageData.Value);
    // By its caption, not its section: the default definition's combination page is saved like any other.
    const bool AlwaysShown = Page.PageData.Caption == CombinationSection;
    for (const TIdConfig& Item : Page.Items) {
        const TIdData& IdData = Item.IdData;
        const bool Visible = AlwaysShown || Item.Label->IsVisible();
        if (Item.Substituted)
            Ini.Write(IdData.Section, ToCp932(TAttChangeTbl::StoredName),
                      SetVisibleFlag(AttChange.StoredValue, Visible));
        else
            Ini.Write(IdData.Section, IdData.Name, SetVisibleFlag(IdData.Value, Visible));
    }
}

} // namespace

void TFrmFrIdCfg::BbtnOKClick() {
    const ui::TWaitCursor Hourglass;
    SaveVisibility(IniPath);
}

/// The file is rebuilt from the definition that it derives from, so that it takes in any change of that.
bool TFrmFrIdCfg::SaveVisibility(const TPath& Path) try {
    auto Ini = LoadIniFileInside(ExtractDirectory(Path), Content.UserInformation.File);
    if (Ini)
        ReduceToUsesIni(*Ini);
    else
        Ini = LoadIniFile(Path);
    // The editor's lines alone would make a file that never loads again; a missing one is made anew.
    if (!Ini)
        return false;

    for (const TImageType Type : {itCtAna, itScano})
        for (const TPageItem& Page : Content.FrameConfigs.at(Type).Pages)
            WritePage(*Ini, PagesSections[Type], Page, Content.AttChange);
    Ini->Write(UserSection, VersionKey, std::string(UsesFileVersion));
    SaveFile(Path, Ini->ToText());

    for (TFrameConfig& Config : Content.FrameConfigs)
        Config.Modified = false;
    return true;
} catch (const std::exception&) {
    return false;
}

} // namespace quadrell
