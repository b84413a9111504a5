// Writes sound inputs for the fuzzers to start from, into a folder for each below the current directory.
#include "Samples.h"
#include "layout/UnDispIdSmp.h"
#include "resources/DefaultDefinition.h"
#include "support/Records.h"
#include "support/Scratch.h"

using namespace quadrell;
using namespace quadrell::test;

namespace {

/// Short, so that most mutations hit something that matters.
constexpr std::wstring_view SmallDefinition = LR"([UserInformation]
File=FrIdDefault.ini
[Def_Font]
Name=Arial
Size=9
Style=0
[Def_ScanType]
'V  '='VOLUME ,SUM'
[SampleImage]
ScanoQev=SampleCtId.cti
CtAnaImg=None.jpg
[CT_Groups]
1=Group,0,38,223
[CT_Pages]
Page=CT_Others,3,1
CT_CombiInfo=CT_CombiInfo,1,1
[Scano_Pages]
Page=Scano_Others,1,1
[CT_Others]
スキャン時間=038,292,6,1,17,0501,#0,#0,32,43,12,3,0,1,1,Arial,9,0,1
ﾎﾞﾘｭｰﾑｽｷｬﾝﾍﾘｶﾙﾋﾞｰﾑﾋﾟｯﾁ=223,3016,4,1,10,1,BP ,#0,56,49,12,40,2,0,1,#0,9,0,0
AutoMA有無=214,2948,2,1,1,-1,AM:,#0,410,465,12,30,0,1,0,#0,9,0,1
[CT_CombiInfo]
Width=605,704,2,4,0,-1,W,#0,72,469,12,42,6,0,0,#0,9,0,1
[Scano_Others]
Type=007,56,4,1,34,2800,#0,#0,2147483647,-2147483648,2147483647,2147483647,2,1,0,Arial,2147483647,0,1
)";

} // namespace

int main() {
    PutFile(L"Definition/default", GetDefaultDefinition());
    PutFile(L"Definition/small", Sjis(SmallDefinition));

    // 47 formats for each of 4 types, with names that cannot collide: type 7 and format 46 give
    // 746. The five numbers are in the order in which the formatter fuzzer takes them, and the
    // character 1 after them is its date-order byte: 49 % 4 - 1 is 0.
    for (std::int32_t Format = 0; Format <= 46; ++Format)
        for (const std::int32_t Type : {1, 4, 7, 8})
            PutFile(L"Formatter/" + std::to_wstring(Type * 100 + Format),
                    GetBytes(std::array{28, 0, 6, Type, Format}) + "1/.+012.5");
    PutFile(L"Formatter/block", GetBytes(std::array{315, 3914, 4, 7, 0}) + "1/." + samples::MakeCtBlock());

    // The third number supplies the four single bytes of the layout fuzzer's arguments: stored low
    // byte first, 4 gives FormatNo 4 and zero for Shortfall, Narrow and Unused.
    PutFile(L"Layout/table", GetBytes(std::array{12, 6, 4}) +
                                 "[Sap022]\nHeader=2\nItem01=256,256,512,512,128,128,256,256\n"
                                 "Item02=1,2,3,4,-2147483648,6,2147483647,8\n");

    samples::TGrayPicture Picture{16, {}};
    // Level is an int because an 8-bit counter would wrap from 255 to 0 and never end the loop.
    for (int Level = 0; Level < 256; ++Level)
        Picture.Levels.push_back(static_cast<std::uint8_t>(Level));
    PutFile(L"Picture/baseline", samples::EncodeJpeg(Picture));
    PutFile(L"Picture/progressive", samples::EncodeJpeg(Picture, true));

    // The section is the one for format 55, which the simple-ID fuzzer selects.
    PutFile(L"SimpleId/small", "[Def_Used55]\nFontSize=0\nFontColor=$00123456\na=1,-32768,32767,2,0,26,1\n");
    // The exit code reports only whether this last file was made.
    return TDispSimpleId::MakeDefaultFile(L"SimpleId/default") ? 0 : 1;
}
