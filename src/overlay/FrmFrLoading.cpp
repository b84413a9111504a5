// Loads one image type of a definition into the overlay editor's records.
#include "overlay/DefinitionFormat.h"
#include "overlay/FrmFrConfig.h"
#include "platform/Corvane.h"
#include "platform/File.h"
#include "resources/Strings.h"
#include "ui/Dialogs.h"

namespace quadrell {

using namespace ui;

namespace {

// 64 shifted left by 20 bits is 67,108,864 bytes, or 64 MiB.
constexpr std::size_t MaxPictureFileSize = std::size_t{64} << 20;

/// A placeholder where the file is missing or empty. A picture that cannot be read is an error.
TBitmap LoadSamplePicture(const TPath& Path, TImageType ImageType) {
    const std::string Jpeg = LoadFile(Path, MaxPictureFileSize).value_or("");
    // The placeholder depends on the type: a disc for itCtAna, and a plain grey area of the
    // picture's size otherwise.
    if (Jpeg.empty() && ImageType == itCtAna)
        return pictures::DrawDisc(PictureArea.Width, PictureArea.Width - 1);
    if (Jpeg.empty())
        return {PictureArea.GetSize(), clGray};
    if (const auto Decoded = DecodeJpeg(Jpeg))
        return {PictureArea.GetSize(), *Decoded};
    // LoadItem's handler does not cover this, so it leaves LoadImageType as an exception and not
    // as a false result.
    throw std::runtime_error("the sample picture cannot be decoded");
}

/// The name that [SampleImage] gives, unless it is that of the file in force.
std::optional<std::wstring> FindOverride(const TIniFile& Ini, std::string_view Key, const TPath& InForce) {
    // Only the file name is compared, not the directory. With a.jpg in force, a key that says
    // a.jpg gives none and one that says b.jpg gives b.jpg.
    const std::wstring Name = FromCp932(Ini.Read(SampleImageSection, Key));
    return Ini.HasKey(SampleImageSection, Key) && Name != ExtractFileName(InForce) ? std::optional(Name) : std::nullopt;
}

// None if JoinInside yields no path for the name, or if no such file exists.
std::optional<TPath> FindDataFile(std::wstring_view Name) {
    const auto Path = JoinInside(strings::DataDirectory, Name);
    return Path && FileExists(*Path) ? Path : std::nullopt;
}

/// The section's name tells the image type, whichever type's page names it.
const TImageIdBlock* FindBlock(const TEditorContent& Content, std::string_view Section) {
    // CT_ is tested first, so it wins in a name that contains both marks. The result is null for a
    // name with neither, and also where the type has no block loaded.
    if (ContainsText(Section, "CT_"))
        return Content.IdBlocks[itCtAna].get();
    return ContainsText(Section, "Scano_") ? Content.IdBlocks[itScano].get() : nullptr;
}

} // namespace

/// None for a file that is missing or cannot be loaded.
std::shared_ptr<const TImageIdBlock> TFrmFrIdCfg::LoadIdBlock(const TPath& Path) {
    const auto Block = std::make_shared<TImageIdBlock>();
    TQevInfo Info{};
    const std::int32_t Size = ImageIdBlockSize;
    std::int32_t First = 0;
    std::int32_t Second = 0;
    // On failure the block is dropped with its last pointer, so a partly filled one is never
    // handed out.
    return QevLoad3(Block->data(), Path.c_str(), &Info, 0, &Size, &First, &Second) ? Block : nullptr;
}

void TFrmFrIdCfg::ReadSampleImage(TEditorContent& Target, TImageType ImageType, const TDefinition& Definition) {
    const TIniFile& Ini = Definition.Ini;
    TFrameData& Files = Target.FrameConfigs[ImageType].FrameData;
    const std::string Prefix = ImageType == itCtAna ? "CtAna" : "Scano";
    // A named picture that cannot be found leaves the path in force as it was. The ID block below
    // is handled differently.
    if (const auto Name = FindOverride(Ini, Prefix + "Img", Files.PicturePath))
        Files.PicturePath = FindDataFile(*Name).value_or(Files.PicturePath);

    const auto Name = FindOverride(Ini, Prefix + "Qev", Files.IdBlockPath);
    if (!Name)
        return;
    // The old block and path go before the new ones are looked for. If the named file is missing
    // or fails to load, the type is left with no block, and values of another sample are not shown
    // under this name.
    auto& Block = Target.IdBlocks[ImageType];
    Block.reset();
    Files.IdBlockPath.clear();
    try {
        if (const auto Path = FindDataFile(*Name)) {
            Block = LoadIdBlock(*Path);
            Files.IdBlockPath = Block ? *Path : TPath();
        }
    } catch (const std::exception&) {
        // The error ends here either way, and loading goes on without a block. Only the message
        // depends on whether this is a trial.
        if (!Definition.OnTrial)
            ShowMessage(TIcon::Warning, strings::BadSampleBlock, strings::BadSampleBlockCaption);
    }
}

/// False for a malformed definition. A sample picture that cannot be read is thrown.
bool TFrmFrIdCfg::LoadImageType(TEditorContent& Target, TImageType ImageType, const TDefinition& Definition) {
    // Target is filled step by step, so after a false result or an exception it is incomplete and
    // must not be put to use.
    const TIniFile& Ini = Definition.Ini;
    const auto DefaultFont = ReadDefaultFont(Ini, Target.DefaultFont.Style, GetDesktop().GetPixelsPerInch());
    if (!DefaultFont)
        return false;
    Target.DefaultFont = *DefaultFont;
    // SaveVisibility looks for the definition under this name when it rebuilds the in-use file. A
    // definition without the key stands for itself.
    Target.UserInformation.File =
        Ini.HasKey(UserSection, FileKey) ? FromCp932(Ini.Read(UserSection, FileKey)) : Definition.FileName;
    // This comes before the picture and the pages: LoadSamplePicture needs the final path, and
    // LoadItem formats values from the ID block and the scan types.
    ReadSampleImage(Target, ImageType, Definition);
    Target.ScanTypes = ReadScanTypeTable(Ini).value_or(Target.ScanTypes);

    TFrameConfig& Config = Target.FrameConfigs[ImageType];
    CreateTypeControls(Config, ImageType);
    Config.Image->SetPicture(LoadSamplePicture(Config.FrameData.PicturePath, ImageType));

    for (const TIniEntry& Line : Ini.GetEntries(GroupsSections[ImageType])) {
        const auto Group = ParseGroupLine(Line.Name, Ini.Read(GroupsSections[ImageType], Line.Name));
        if (!Group)
            return false;
        Config.Groups.push_back(*Group);
    }
    for (const TIniEntry& Line : Ini.GetEntries(PagesSections[ImageType]))
        if (!LoadPage(Target, ImageType, Ini, Line.Name))
            return false;
    // The stacking order depends on which pages are hidden, so this has to wait until the last
    // page is loaded.
    AttachItemControls(Config);
    return true;
}

bool TFrmFrIdCfg::LoadPage(TEditorContent& Target, TImageType ImageType, const TIniFile& Ini,
                           const std::string& Caption) {
    const auto PageData = ParsePageLine(Caption, Ini.Read(PagesSections[ImageType], Caption));
    if (!PageData)
        return false;
    TFrameConfig& Config = Target.FrameConfigs[ImageType];
    // Taken before the page is added, so the first page gets 0 and the third gets 2.
    const int PageIndex = static_cast<int>(Config.Pages.size());
    TPageItem& Page = Config.Pages.emplace_back();
    Page.PageData = *PageData;
    CreatePageControls(Config, ImageType, PageIndex);

    const std::string& Section = PageData->ItemSection;
    // This is the key's own text. Unlike UserInformation.File, it does not fall back to the
    // definition's file name.
    const std::wstring RefFile = FromCp932(Ini.Read(UserSection, FileKey));
    for (const TIniEntry& Line : Ini.GetEntries(Section)) {
        // The reference holds only until the next emplace_back, so the item is finished within
        // this pass.
        TIdConfig& Item = Page.Items.emplace_back();
        Item.IdData = {.Section = Section, .Name = Line.Name, .Value = Ini.Read(Section, Line.Name)};
        if (!LoadItem(Target, Item, RefFile))
            return false;
        CreateItemControls(Page, ImageType, PageIndex, static_cast<int>(Page.Items.size()) - 1);
        // Should the number occur again, the item loaded last takes over the pointer.
        if (Item.IdData.ItemNo == ItemWindowWidth)
            Target.WidthLabel = Item.Label.get();
        if (Item.IdData.ItemNo == ItemWindowLevel)
            Target.LevelLabel = Item.Label.get();
    }
    return true;
}

/// Adjusts and parses the item's line, and formats its value.
bool TFrmFrIdCfg::LoadItem(TEditorContent& Target, TIdConfig& Item, std::wstring_view RefFile) const try {
    TIdData& IdData = Item.IdData;
    // The substitution comes first, because the repair and the parsing work on the line that it
    // leaves. The flag makes WritePage save the stored line instead of the one in IdData.
    Item.Substituted = AttChangeEnabled && ApplyAttChange(RefFile, IdData, Target.AttChange);
    RepairItemLayout(RefFile, IdData);
    if (!ParseItemLine(IdData, Target.DefaultFont, GetDesktop().GetPixelsPerInch()))
        return false;
    IdData.DispText =
        FormatIdValue(IdData, FindBlock(Target, IdData.Section), {DateOrder, Target.ScanTypes, Separators});
    // An empty value shows the item's name, so that there is something to see and click.
    // MakeCaption still puts the prefix and suffix around it.
    if (IdData.DispText.empty() && IdData.ValueFormat != vfLabelOnly)
        IdData.DispText = IdData.Name;
    return true;
} catch (const TConversionError&) {
    // A value that cannot be converted counts as a malformed line, which makes the whole type fail
    // to load. Other exceptions pass through.
    return false;
}

} // namespace quadrell
