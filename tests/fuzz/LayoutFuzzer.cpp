// The input is the host's arguments, and then the frame-table file, which is repeated to make the layout file.
#include "Fuzzing.h"
#include "layout/FmSetLayout.h"
#include "layout/StartUp.h"
#include "layout/UnFileAcc.h"
#include "support/BlankDesktop.h"
#include "support/Records.h"

namespace quadrell::test {

void Fuzz(std::string_view Input) {
    // Filled as raw bytes by Take: two 4-byte numbers and four single bytes, 12 in all with no
    // padding. An input that is too short leaves the rest zero.
    struct {
        std::int32_t LineHeight, CharWidth;
        std::uint8_t FormatNo, Shortfall, Narrow, Unused;
    } Call{};
    Take(Input, Call);
    std::string Layout;
    // An empty input must end the loop, as appending it would never reach the size; resize then
    // fills with zeros.
    while (Layout.size() < QUADRELL_STORED_SIZE && !Input.empty())
        Layout += Input;
    // Shortfall makes the file 0 to 255 bytes shorter than the stored size.
    Layout.resize(QUADRELL_STORED_SIZE - Call.Shortfall);
    PutFile(LayoutPath, Layout);
    PutFile(Tables512Path, Input);

    const auto Rec = std::make_unique<TLayoutRecord>();
    Rec->LayoutMode = 1;
    Rec->NarrowFlag1 = Rec->NarrowFlag2 = Call.Narrow;
    // Taken after the flags above are set and before the first library call, to compare at the
    // end.
    const std::string Tail = GetBytes(*Rec).substr(QUADRELL_STORED_SIZE);
    GetCurrentOrder(*Rec, 512, Call.LineHeight, Call.CharWidth);

    const TBlankDesktop Desktop;
    // Built once and kept, so each input is loaded over what the one before left.
    static const auto Form = std::make_unique<TFormSetLayout>();
    Form->FrmFrIdCfg1.SetEnabled(false);
    Form->LoadFromRecord(*Rec);
    Form->StoreToRecord(*Rec, 512, Call.LineHeight, Call.CharWidth);
    ChgFrameFormat(*Rec, 512, Call.FormatNo);
    Require(Rec->FrameCount >= 1 && Rec->FrameCount <= QUADRELL_FRAME_SLOTS, "the dialog stores a known format");
    Require(GetBytes(*Rec).ends_with(Tail), "the host's part of the record is left alone");
}

} // namespace quadrell::test
