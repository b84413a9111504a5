#include "layout/HostNotice.h"

#include "layout/LayoutRecord.h"
#include "platform/HostWindow.h"
#include "resources/Strings.h"
#include "text/Cp932.h"

namespace quadrell {

void NotifyHost(std::wstring_view Text) {
    THostNotice Notice{};
    Notice.Flag = 1;
    CutToBytes(ToCp932(Text), sizeof Notice.Text - 1).copy(Notice.Text, sizeof Notice.Text);
    SendToHostWindow(std::wstring(strings::HostWindowTitle), QUADRELL_NOTICE_MESSAGE, 1, &Notice);
}

} // namespace quadrell
