#include "layout/LayoutRecord.h"

#include "text/Numbers.h"

#include <cstddef>

namespace quadrell {

// Existing hosts and stored layout files depend on every one of these.
static_assert(sizeof(TLayoutRecord) == 10240 && alignof(TLayoutRecord) == 1);
static_assert(offsetof(TLayoutRecord, PenColor) == 1060 && offsetof(TLayoutRecord, FrameCount) == 1080);
static_assert(offsetof(TLayoutRecord, Settings) == 1084 && offsetof(TLayoutRecord, Overlay) == 1340);
static_assert(offsetof(TLayoutRecord, FrameTableMatrix) == 1860 && offsetof(TLayoutRecord, Frames) == 1868);
static_assert(offsetof(TLayoutRecord, Reserved6) == QUADRELL_STORED_SIZE);
static_assert(offsetof(TLayoutRecord, LayoutMode) == 8316 && offsetof(TLayoutRecord, AttChangeOption) == 8402);
static_assert(offsetof(TLayoutRecord, NarrowFlag1) == 8404 && offsetof(TLayoutRecord, NarrowFlag2) == 8406);
static_assert(offsetof(TLayoutRecord, HideSimpleIdTab) == 10235 && offsetof(TLayoutRecord, HostWindow) == 10236);

static_assert(sizeof(TLayoutSettings) == 24 && offsetof(TLayoutSettings, ImageAreaPos) == 0);
static_assert(offsetof(TLayoutSettings, Columns) == 2 && offsetof(TLayoutSettings, Rows) == 4);
static_assert(offsetof(TLayoutSettings, FrameOrder) == 6 && offsetof(TLayoutSettings, SeriesAssign) == 8);
static_assert(offsetof(TLayoutSettings, RefScanoFirst) == 10 && offsetof(TLayoutSettings, DispImageId) == 11);
static_assert(offsetof(TLayoutSettings, DispActiveFrame) == 12 && offsetof(TLayoutSettings, NoPageBreak) == 14);
static_assert(offsetof(TLayoutSettings, SkipEnabled) == 15 && offsetof(TLayoutSettings, SkipCount) == 16);
static_assert(offsetof(TLayoutSettings, HighQuality) == 18 && offsetof(TLayoutSettings, ScrollBarMode) == 20);
static_assert(offsetof(TLayoutSettings, MovePerDelta) == 22);

static_assert(sizeof(TOverlaySettings) == 481 && offsetof(TOverlaySettings, OverlayImageId) == 0);
static_assert(offsetof(TOverlaySettings, OverlayLevelWidth) == 1 && offsetof(TOverlaySettings, OverlayGrayScale) == 2);
static_assert(offsetof(TOverlaySettings, OverlayScano) == 3 && offsetof(TOverlaySettings, OverlaySpare) == 4);
static_assert(offsetof(TOverlaySettings, IdPosTable) == 8 && offsetof(TOverlaySettings, ScanoMatrix) == 424);
static_assert(offsetof(TOverlaySettings, ScanoPos) == 428 && offsetof(TOverlaySettings, ScanoSliceLine) == 432);
static_assert(offsetof(TOverlaySettings, GrayScaleType) == 440 && offsetof(TOverlaySettings, WlPosTable) == 444);
static_assert(offsetof(TOverlaySettings, DrawOrder) == 460 && offsetof(TOverlaySettings, Overlay50mmScale) == 480);

static_assert(sizeof(TFrameSlot) == 256 && offsetof(TFrameSlot, Left) == 0 && offsetof(TFrameSlot, Top) == 4);
static_assert(offsetof(TFrameSlot, Width) == 8 && offsetof(TFrameSlot, Height) == 12);
static_assert(offsetof(TFrameSlot, RunValue1) == 24 && offsetof(TFrameSlot, RunValue2) == 28);
static_assert(offsetof(TFrameSlot, RunValue3) == 32 && offsetof(TFrameSlot, RunFlags) == 36);
static_assert(offsetof(TFrameSlot, SrcCenterX) == 40 && offsetof(TFrameSlot, SrcCenterY) == 44);
static_assert(offsetof(TFrameSlot, SrcWidth) == 48 && offsetof(TFrameSlot, SrcHeight) == 52);

static_assert(sizeof(TIdPosEntry) == 8 && offsetof(TIdPosEntry, X) == 0 && offsetof(TIdPosEntry, Y) == 2);
static_assert(offsetof(TIdPosEntry, Width) == 4 && offsetof(TIdPosEntry, Visible) == 6);
static_assert(sizeof(TWlPosEntry) == 8 && offsetof(TWlPosEntry, X) == 0 && offsetof(TWlPosEntry, Y) == 4);
static_assert(sizeof(THostNotice) == 264 && offsetof(THostNotice, Flag) == 4 && offsetof(THostNotice, Text) == 8);

bool IsLayoutOnly(const TLayoutRecord& Rec) {
    return Rec.LayoutMode == 1;
}

bool IsNarrow(const TLayoutRecord& Rec) {
    return Rec.NarrowFlag1 == 1 && Rec.NarrowFlag2 == 1;
}

void SetFrameFormat(TLayoutRecord& Rec, std::int32_t FormatCode) {
    Rec.Settings.Columns = Low16(FormatCode % 10);
    Rec.Settings.Rows = Low16(FormatCode / 10);
    Rec.FrameCount = Rec.Settings.Columns * Rec.Settings.Rows;
}

} // namespace quadrell
