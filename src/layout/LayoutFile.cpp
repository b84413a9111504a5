#include "layout/LayoutFile.h"

#include "layout/HostNotice.h"
#include "platform/ErrorMode.h"
#include "platform/File.h"
#include "resources/Strings.h"
#include "text/Format.h"

#include <algorithm>

namespace quadrell {

bool ReadLayoutFile(TLayoutRecord& Rec) {
    os::TErrorCode Code = os::EndOfFile;
    try {
        const std::string Bytes = LoadFileHead(TPath(strings::LayoutFile), QUADRELL_STORED_SIZE);
        Bytes.copy(reinterpret_cast<char*>(&Rec), Bytes.size());
        if (Bytes.size() == QUADRELL_STORED_SIZE)
            return true;
    } catch (const TFileError& Error) {
        Code = Error.Code;
    }
    NotifyHost(Format(strings::LayoutReadFailed, {std::to_wstring(Code)}));
    return false;
}

void WriteLayoutFile(const TLayoutRecord& Rec) {
    TLayoutRecord Stored = Rec;
    for (TFrameSlot& Slot : Stored.Frames) {
        Slot.RunValue1 = Slot.RunValue2 = Slot.RunValue3 = -1;
        std::ranges::fill(Slot.RunFlags, 0);
    }

    const TQuietErrorMode Quiet;
    try {
        SaveFile(TPath(strings::LayoutFile), {reinterpret_cast<const char*>(&Stored), QUADRELL_STORED_SIZE});
    } catch (const TFileError& Error) {
        NotifyHost(Format(strings::LayoutWriteFailed, {std::to_wstring(Error.Code)}));
    }
}

} // namespace quadrell
