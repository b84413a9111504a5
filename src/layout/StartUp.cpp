#include "layout/StartUp.h"

#include "layout/HostNotice.h"
#include "layout/LayoutFile.h"
#include "layout/UnConfDt.h"
#include "layout/UnFileAcc.h"
#include "layout/UnImgIdPos.h"
#include "overlay/DefinitionFiles.h"
#include "platform/ErrorMode.h"
#include "platform/FileCalls.h"
#include "resources/Strings.h"

#include <cstring>

namespace quadrell {
namespace {

constexpr std::int32_t DefaultPenColor = 0x0000FFFF; // yellow
constexpr std::array<std::int16_t, QUADRELL_DRAW_ITEMS> DefaultDrawOrder{diLevelWidth,   diGrayScale, di50mmScale,
                                                                         diMeasurements, diRefScano,  diImageId};

/// The measurements come before the reference scanogram. Of a repeated code, the last one counts.
void RepairDrawOrder(TOverlaySettings& Overlay) {
    int Measurements = -1;
    int RefScano = -1;
    for (int Position = 0; Position < QUADRELL_DRAW_ITEMS; ++Position) {
        if (Overlay.DrawOrder[Position] == diMeasurements)
            Measurements = Position;
        if (Overlay.DrawOrder[Position] == diRefScano)
            RefScano = Position;
    }
    if (RefScano >= 0 && Measurements > RefScano) {
        Overlay.DrawOrder[RefScano] = diMeasurements;
        Overlay.DrawOrder[Measurements] = diRefScano;
        Overlay.OverlayScano = 1;
    }
}

void ApplyDefaultScrolling(TLayoutSettings& Settings) {
    Settings.ScrollBarMode = sbBeside;
    Settings.MovePerDelta = 1;
}

void AdjustToNarrowHost(TLayoutSettings& Settings) {
    if (Settings.ScrollBarMode == sbBeside)
        Settings.ScrollBarMode = sbOver;
    if (Settings.ImageAreaPos == apCenter)
        Settings.ImageAreaPos = apRight;
}

void CompleteStoredLayout(TLayoutRecord& Rec, std::int32_t Matrix) {
    Rec.FrameCount = Rec.Settings.Columns * Rec.Settings.Rows;
    RepairDrawOrder(Rec.Overlay);
    // The default table, not that of the record's own format: hosts may rely on it.
    if (IsLayoutOnly(Rec) && Rec.FrameTableMatrix != Matrix)
        LoadFrameTable(Matrix, DefaultFormatCode, 0, Rec);
    if (Rec.Settings.ScrollBarMode == sbNotSet)
        ApplyDefaultScrolling(Rec.Settings);
}

void ApplyDefaultOverlay(TOverlaySettings& Overlay) {
    Overlay.OverlayImageId = Overlay.OverlayLevelWidth = Overlay.OverlayGrayScale = Overlay.OverlayScano = 1;
    Overlay.Overlay50mmScale = 1;
    Overlay.OverlaySpare = 0;
    for (TIdPosEntry& Entry : Overlay.IdPosTable)
        Entry.Visible = 1;
    Overlay.IdPosTable[ServiceInformationEntry].Visible = 0;
    Overlay.ScanoMatrix = DefaultScanoMatrix;
    Overlay.ScanoPos = 1; // bottom left
    Overlay.ScanoSliceLine = Overlay.GrayScaleType = 0;
    std::memcpy(Overlay.DrawOrder, DefaultDrawOrder.data(), sizeof Overlay.DrawOrder);
}

/// NoPageBreak and HighQuality stay as the host set them.
void ApplyDefaultLayout(TLayoutRecord& Rec, std::int32_t Matrix) {
    TLayoutSettings& Settings = Rec.Settings;
    Settings.ImageAreaPos = apRight;
    Settings.FrameOrder = Settings.SeriesAssign = 0;
    Settings.RefScanoFirst = Settings.DispImageId = Settings.DispActiveFrame = Settings.SkipEnabled = 0;
    Settings.SkipCount = 1;
    ApplyDefaultScrolling(Settings);
    Rec.PenColor = DefaultPenColor;
    SetFrameFormat(Rec, DefaultFormatCode);
    LoadFrameTable(Matrix, DefaultFormatCode, 0, Rec);
    ApplyDefaultOverlay(Rec.Overlay);
}

void CheckDefinitionFiles() {
    const TPath Directory = JoinPath(os::GetWorkingDirectory(), strings::DataDirectory);
    const TPath UsesPath = JoinPath(Directory, strings::UsesFileName);
    const bool HasDefault = EnsureDefaultDefinition(JoinPath(Directory, strings::DefaultFileName));
    if (HasDefault)
        MakeUsesIniFile(UsesPath);
    UpgradeUsesIniFile(UsesPath);
    if (!HasDefault)
        NotifyHost(strings::DefinitionReadFailed);
}

} // namespace

void GetCurrentOrder(TLayoutRecord& Rec, std::int32_t Matrix, std::int32_t LineHeight, std::int32_t CharWidth) {
    std::optional<TQuietErrorMode> Quiet(std::in_place);
    if (ReadLayoutFile(Rec)) {
        CompleteStoredLayout(Rec, Matrix);
    } else {
        Quiet.reset();
        ApplyDefaultLayout(Rec, Matrix);
    }
    InitPositionTables(Rec.Overlay, LineHeight, CharWidth);
    if (IsNarrow(Rec))
        AdjustToNarrowHost(Rec.Settings);
    if (!IsLayoutOnly(Rec))
        CheckDefinitionFiles();
}

} // namespace quadrell
