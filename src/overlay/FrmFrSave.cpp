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

/// Base with the editor's lines. None without a base, or if the editor could not load the result.
std::optional<std::string> TFrmFrIdCfg::MakeUsesText(std::optional<TIniFile> Base) {
    if (!Base)
        return std::nullopt;
    for (const TImageType Type : {itCtAna, itScano})
        for (const TPageItem& Page : Content.FrameConfigs.at(Type).Pages)
            WritePage(*Base, PagesSections[Type], Page, Content.AttChange);
    Base->Write(UserSection, VersionKey, std::string(UsesFileVersion));
    const std::string Text = Base->ToText();
    return CanLoad(Text) ? std::optional(Text) : std::nullopt;
}

/// The file is rebuilt from the definition that it derives from, so that it takes in any change of that.
/// Where that is missing or damaged, the editor's lines go into the file as it is.
bool TFrmFrIdCfg::SaveVisibility(const TPath& Path) try {
    auto Source = LoadIniFileInside(ExtractDirectory(Path), Content.UserInformation.File);
    if (Source)
        ReduceToUsesIni(*Source);
    auto Text = MakeUsesText(std::move(Source));
    if (!Text)
        Text = MakeUsesText(LoadIniFile(Path));
    if (!Text)
        return false;
    SaveFile(Path, *Text);

    for (TFrameConfig& Config : Content.FrameConfigs)
        Config.Modified = false;
    return true;
} catch (const std::exception&) {
    return false;
}

} // namespace quadrell
