#include "Samples.h"

#include "overlay/UsesForm.h"
#include "platform/File.h"
#include "resources/DefaultDefinition.h"
#include "resources/Strings.h"

namespace quadrell::samples {
namespace {

/// The padding of a cardiac scan shares its place with the exposure control, and the sample has values for both.
/// So this installation hides the padding, as its user would.
std::string MakeUsesFile() {
    TIniFile Ini(GetDefaultDefinition());
    ReduceToUsesIni(Ini);
    for (const std::wstring_view Name : {L"Padding", L"再構成心拍位相シフト時間"}) {
        std::string Line = Ini.Read("CT_CtImgInfo", ToCp932(Name));
        Line.back() = '0';
        Ini.Write("CT_CtImgInfo", ToCp932(Name), Line);
    }
    return Ini.ToText();
}

} // namespace

void Install() {
    static const std::pair<std::wstring_view, std::string> Files[] = {
        {strings::SampleCtBlock, MakeCtBlock()},
        {strings::SampleScanoBlock, MakeScanoBlock()},
        {strings::SampleCtPicture, EncodeJpeg(DrawPhantomSlice())},
        {strings::SampleScanoPicture, EncodeJpeg(DrawScanogram())},
        {strings::DefaultFileName, GetDefaultDefinition()},
        {strings::UsesFileName, MakeUsesFile()},
    };
    ForceDirectories(ExtractDirectory(strings::LayoutFile));
    ForceDirectories(TPath(strings::DataDirectory));
    for (const auto& [Name, Bytes] : Files)
        SaveFile(JoinPath(strings::DataDirectory, Name), Bytes);
}

} // namespace quadrell::samples
