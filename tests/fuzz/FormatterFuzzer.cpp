// The input is an item's numbers, the locale, and then bytes that are repeated to fill the block.
#include "Fuzzing.h"
#include "overlay/DefinitionReader.h"
#include "resources/DefaultDefinition.h"

namespace quadrell::test {

void Fuzz(std::string_view Input) {
    static const auto ScanTypes =
        ReadScanTypeTable(TIniFile(GetDefaultDefinition())).value_or(std::vector<TScanTypeEntry>());
    TIdData Item;
    for (std::int32_t* Number : {&Item.ItemNo, &Item.Offset, &Item.Length, &Item.DataType, &Item.ValueFormat})
        Take(Input, *Number);
    std::uint8_t DateOrder = 0;
    TSeparators Separators;
    Take(Input, DateOrder);
    Take(Input, Separators);

    const auto Block = std::make_unique<TImageIdBlock>();
    for (std::size_t At = 0; At < Block->size() && !Input.empty(); At += Input.size())
        Input.copy(&(*Block)[At], Block->size() - At);
    try {
        const std::string Text =
            FormatIdValue(Item, Block.get(), {TDateOrder(DateOrder % 4 - 1), ScanTypes, Separators});
        Require(Text.size() <= ImageIdBlockSize, "a text comes from within the block");
    } catch (const TConversionError&) {
        // The one error that may come; any other ends the run.
    }
}

} // namespace quadrell::test
