/*
 * Times the library's file work against a yardstick for each case: the bare reading of the same
 * files, another parser, or the same work on fewer items. Two exports are called as a host would
 * call them and change the one record passed in, while parsing, reducing and upgrading are called
 * directly. The frame table file is written first, because the 5 x 5 case depends on it.
 */
#include "Bench.h"
#include "layout/UnConfDt.h"
#include "overlay/DefinitionFormat.h"
#include "overlay/UsesForm.h"
#include "platform/win32/Handle.h"
#include "resources/DefaultDefinition.h"
#include "support/Scratch.h"
#include "text/Fields.h"
#include "text/Numbers.h"

#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace quadrell::bench {
namespace {

void OnlyRead(const std::wstring& Path) {
    // Static, so that no round pays for clearing it. One read takes at most 65,536 bytes.
    static std::array<char, 1 << 16> Buffer;
    const THandle<HANDLE, CloseHandle> File(
        CreateFileW(Path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    DWORD Count = 0;
    Require(ReadFile(File.get(), Buffer.data(), Buffer.size(), &Count, nullptr));
}

/// With a table for every format.
std::string MakeFrameTableFile() {
    TIniFile Ini;
    for (const std::int32_t Code : FormatCodes) {
        const std::string Section = "Sap0" + std::to_string(Code);
        // The product of the two digits: a code of 55 gives 5 * 5 = 25 frames.
        const int Count = Code / 10 * (Code % 10);
        Ini.Write(Section, HeaderKey, std::to_string(Count));
        for (int Item = 1; Item <= Count; ++Item)
            Ini.Write(Section, std::string(ItemKey) + PadDecimal(Item, 2), "256,256,512,512,128,128,102,102");
    }
    return Ini.ToText();
}

/// The default definition, with every item line there so many times.
std::string MultiplyItems(int Times) {
    const TIniFile Default(GetDefaultDefinition());
    // Lines are added to a copy, so the loops run over a list that does not grow. The original
    // line counts as the first: 100 times means 99 more, with 1 to 99 after the name.
    TIniFile Ini = Default;
    for (const std::string& Section : Default.GetSectionNames())
        for (const TIniEntry& Entry : Default.GetEntries(Section))
            if (SplitFields(Entry.Value).size() == ItemFieldCount)
                for (int Copy = 1; Copy < Times; ++Copy)
                    Ini.Write(Section, Entry.Name + " " + std::to_string(Copy), Entry.Value);
    return Ini.ToText();
}

void ReduceAndUpgrade(const std::string& Definition) {
    // Old keeps the text as it was, because New is reduced before the flags are carried over.
    const TIniFile Old(Definition);
    TIniFile New(Definition);
    ReduceToUsesIni(New);
    CarryFlagsOver(Old, New);
    Require(New.ToText().size());
}

} // namespace

void MeasureFiles(TLayoutRecord& Rec) {
    test::PutFile(test::Tables512Path, MakeFrameTableFile());

    auto& Start = GetExport<TGetCurrentOrder>("GetCurrentOrder");
    Compare("GetCurrentOrder : reading its two files", 2, Repeat(100, [&] { Start(&Rec, 512, 12, 6); }),
            Repeat(100, [] {
                OnlyRead(test::LayoutPath);
                OnlyRead(test::UsesPath);
            }));

    auto& ChangeFormat = GetExport<TChgFrameFormat>("ChgFrameFormat");
    Compare("ChgFrameFormat to 5 x 5 : reading the frame tables", 2, Repeat(100, [&] { ChangeFormat(&Rec, 512, 9); }),
            Repeat(100, [] { OnlyRead(test::Tables512Path); }));
    // Every frame in the table has the same place, so even the last of the 25 lies at 128 - 51 =
    // 77.
    Require(Rec.Frames[24].Left == 128 - 102 / 2); // it did come from the file

    const std::string Default = GetDefaultDefinition();
    Compare("Parsing the default definition : SimpleIni", 1,
            Repeat(100, [&] { Require(TIniFile(Default).HasSection(UserSection)); }),
            Repeat(100, [&] { Require(CSimpleIniA().LoadData(Default) == SI_OK); }));

    const std::string Small = MultiplyItems(1);
    const std::string Large = MultiplyItems(100);
    // Repeat gives the time of one pass, so work that grows in step with the items comes out near
    // 100, and quadratic work near 10,000.
    Compare("Reducing and upgrading 100 times the items : the default", 200,
            Repeat(1, [&] { ReduceAndUpgrade(Large); }), Repeat(100, [&] { ReduceAndUpgrade(Small); }));
}

} // namespace quadrell::bench
