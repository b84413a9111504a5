// The boundary between the host and the library.
#include "quadrell/quadrell.h"

#include "Version.h"
#include "layout/Settings.h"
#include "layout/StartUp.h"
#include "layout/UnFileAcc.h"
#include "layout/UnImgIdPos.h"
#include "overlay/DefinitionFiles.h"
#include "platform/FloatingPoint.h"
#include "text/Cp932.h"
#include "ui/win32/MakeDesktop.h"

#include <string_view>
#include <type_traits>

namespace {

constexpr std::string_view Version = QUADRELL_VERSION_TEXT;
static_assert(Version.size() == 7, "hosts give GetVersionNo a buffer of this size");

/// Runs the work of an export: not at all for a null argument, in our own floating-point mode, and with
/// no error reaching the host. Work that has no result counts as successful when it returns.
template <class TWork>
std::uint8_t Guard(const void* Argument, TWork Work) noexcept {
    if (!Argument)
        return 0;
    const quadrell::TStandardFloatingPoint FloatingPoint;
    try {
        if constexpr (std::is_void_v<decltype(Work())>)
            Work();
        else if (!Work())
            return 0;
        return 1;
    } catch (...) {
        return 0;
    }
}

} // namespace

extern "C" {

// Declared by the header's types, so that a definition which differs from its type does not compile.
TGetVersionNo GetVersionNo;
TGetCurrentOrder GetCurrentOrder;
TSetFrameLayout SetFrameLayout;
TChgFrameFormat ChgFrameFormat;
TInitIdPosTable InitIdPosTable;
TInitWlPosTable InitWlPosTable;
TMakeDetailIdDefault MakeDetailIdDefault;
TMakeUsesIniFile MakeUsesIniFile;

void __stdcall GetVersionNo(char* Buffer) {
    Guard(Buffer, [&] { Version.copy(Buffer, Version.size()); });
}

uint8_t __stdcall GetCurrentOrder(TLayoutRecord* Rec, int32_t Matrix, int32_t LineHeight, int32_t CharWidth) {
    return Guard(Rec, [&] { quadrell::GetCurrentOrder(*Rec, Matrix, LineHeight, CharWidth); });
}

uint8_t __stdcall SetFrameLayout(TLayoutRecord* Rec, int32_t Matrix, int32_t LineHeight, int32_t CharWidth) {
    return Guard(Rec, [&] {
        const auto Desktop = quadrell::ui::win32::MakeDesktop(Rec->HostWindow);
        return quadrell::SetFrameLayout(*Rec, Matrix, LineHeight, CharWidth);
    });
}

uint8_t __stdcall ChgFrameFormat(TLayoutRecord* Rec, int32_t Matrix, int32_t FormatNo) {
    return Guard(Rec, [&] { return quadrell::ChgFrameFormat(*Rec, Matrix, FormatNo); });
}

void __stdcall InitIdPosTable(TIdPosEntry* Table, int32_t /*MaxIndex*/, int32_t LineHeight, int32_t CharWidth) {
    Guard(Table, [&] { quadrell::InitIdPosTable(Table, LineHeight, CharWidth); });
}

void __stdcall InitWlPosTable(TOverlaySettings* Overlay, int32_t LineHeight, int32_t CharWidth) {
    Guard(Overlay, [&] { quadrell::InitWlPosTable(*Overlay, LineHeight, CharWidth); });
}

uint8_t __stdcall MakeDetailIdDefault(const char* Path) {
    return Guard(Path, [&] { return quadrell::MakeDetailIdDefault(quadrell::FromCp932(Path)); });
}

uint8_t __stdcall MakeUsesIniFile(const char* Path) {
    return Guard(Path, [&] { return quadrell::MakeUsesIniFile(quadrell::FromCp932(Path)); });
}

} // extern "C"
