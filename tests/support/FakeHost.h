#pragma once

#include "platform/posix/Workbench.h"
#include "quadrell/record.h"
#include "text/Cp932.h"

#include <vector>

namespace quadrell::test {

/// The host's main window in the native build: it keeps the notices that it gets.
struct TFakeHost {
    TFakeHost() {
        GetWorkbench().HostWindow = [this](const void* Notice) {
            Notices.push_back(FromCp932(static_cast<const THostNotice*>(Notice)->Text));
        };
    }
    TFakeHost(const TFakeHost&) = delete;
    TFakeHost& operator=(const TFakeHost&) = delete;
    ~TFakeHost() { GetWorkbench() = {}; }

    std::vector<std::wstring> Notices;
};

} // namespace quadrell::test
