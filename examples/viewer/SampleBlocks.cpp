/*
 * Builds two image-ID blocks, one for a CT slice and one for a scanogram. Sample bytes are keyed
 * by item number, and the default definition tells where each item lies: its page list leads to
 * item sections, and each item line gives number, offset and length. Values common to both blocks
 * come from one table, to which each block adds its own. A few fields are then written at places
 * that do not come from the definition.
 */
#include "Samples.h"

#include "overlay/DefinitionFormat.h"
#include "overlay/ImageIdBlock.h"
#include "resources/DefaultDefinition.h"
#include "text/Fields.h"
#include "text/IniFile.h"
#include "text/Numbers.h"

#include <map>

namespace quadrell::samples {
namespace {

/// The stored bytes of items, by item number.
using TValues = std::map<int, std::string>;

// Gives the bytes as they lie in memory, low byte first on Windows: the word 240 becomes F0 00.
// The size follows the type of the argument, which must therefore match the width of the field.
template <class TValue>
std::string ToBytes(TValue Value) {
    return {reinterpret_cast<const char*>(&Value), sizeof Value};
}

// Fixes the width at two bytes; a plain 240 given to ToBytes would be an int and yield four.
std::string ToWord(std::int16_t Value) {
    return ToBytes(Value);
}

// Shared by both blocks. A value is written only if its number occurs on the pages of the block
// being made.
TValues GetStudy() {
    return {{1, "SAMPLE-000000001"},
            {5, "Palvero"},
            {12, "EXAMPLE GENERAL HOSPITAL"},
            {13, "PHANTOM TARO"},
            {16, "19700101"},
            {17, "054"},
            {18, "M"},
            {19, "20240315"},
            {22, "00001250"},
            {23, "C"},
            {24, "HF"},
            {25, "SP"},
            {35, "0120"},
            {38, "01.500"},
            {50, "0512"},
            {55, "1"},
            {56, "0"},
            {57, "1"},
            {58, "0"},
            {59, "2"},
            {60, "1"},
            {61, "H"},
            {62, "0"},
            {66, "NOT A REAL PATIENT"},
            {67, "DRAWN, NOT SCANNED"},
            {69, "SAMPLE STUDY"},
            {70, "NO ALLERGIES"},
            {91, "+2"},
            {130, "1"},
            {151, "HEAD"},
            {171, "15.0"},
            {214, "1"},
            {223, "0.94"},
            {502, "R"},
            {503, "L"},
            {511, "3"},
            {512, "1"},
            {513, "3000"}};
}

// Copies at most Size bytes. A longer value is cut; a shorter one leaves the rest of the field as
// it was, which is zeros in a fresh block. An offset beyond the block throws.
void Put(std::string& Block, TBlockField Field, const std::string& Bytes) {
    Bytes.copy(&Block.at(Field.Offset), Field.Size);
}

/// The places come from the default definition, so that the two cannot drift apart.
std::string MakeBlock(std::string_view PagesSection, TValues Values) {
    // merge skips numbers that are already there, so a block's own value wins over the shared one.
    Values.merge(GetStudy());
    std::string Block(ImageIdBlockSize, '\0');
    const TIniFile Definition(GetDefaultDefinition());
    for (const TIniEntry& Page : Definition.GetEntries(PagesSection))
        for (const TIniEntry& Item : Definition.GetEntries(SplitFields(Page.Value)[pfItemSection])) {
            const auto Number = [&](TItemField Field) { return ReadDecimal(SplitFields(Item.Value)[Field]).value(); };
            // An item without a sample value gets an empty string here, which writes nothing.
            // Where two items share a place, the later one overwrites the earlier as far as its
            // bytes reach.
            Put(Block, {static_cast<std::size_t>(Number(ifOffset)), static_cast<std::size_t>(Number(ifLength))},
                Values[Number(ifItemNo)]);
        }
    // Written after the items, so these hold even where an item covers the same bytes. 512 is
    // stored as 00 02.
    Put(Block, field::StopwatchFlag, "S");
    Put(Block, field::MatrixX, ToWord(512));
    Put(Block, field::MatrixY, ToWord(512));
    return Block;
}

} // namespace

std::string MakeCtBlock() {
    std::string Block = MakeBlock("CT_Pages", {{7, "NV  "},
                                               {9, "2"},
                                               {20, "10243050"},
                                               {28, "-125.5"},
                                               {29, "+0.0"},
                                               {36, "0250"},
                                               {37, "05.0"},
                                               {39, "+00125"},
                                               {43, ToWord(240)},
                                               {52, "21"},
                                               {68, "HEAD PHANTOM 5MM"},
                                               {76, "17"},
                                               {302, "H"},
                                               {307, ToWord(75)},
                                               {308, ToWord(50)},
                                               {309, ToWord(20)},
                                               {310, ToWord(857)},
                                               {311, ToWord(1)},
                                               {312, "S"},
                                               {314, "A"},
                                               {315, ToBytes(8.5F)},
                                               {316, ToWord(12)},
                                               {504, "A"},
                                               {505, "P"},
                                               {605, ToWord(80)},
                                               {606, ToWord(35)}});
    // These go by field constants instead of item numbers, so they are added once the block
    // exists.
    Put(Block, field::TablePosition, "-0125.500");
    Put(Block, field::EcFilterSuffix, "H");
    Put(Block, field::EcFilterLevel, ToWord(3));
    return Block;
}

std::string MakeScanoBlock() {
    return MakeBlock("Scano_Pages", {{9, "1"},
                                     {20, "10221000"},
                                     {32, "0"},
                                     {33, "IN"},
                                     {34, "0520"},
                                     {36, "0050"},
                                     {37, "02.0"},
                                     {51, "03"},
                                     {68, "SCANOGRAM AP"},
                                     {76, "1"},
                                     {504, "H"},
                                     {505, "F"}});
}

} // namespace quadrell::samples
