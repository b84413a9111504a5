/*
 * Finds the module that holds this code by the address of a static variable inside it.
 */
#include "platform/win32/Module.h"

namespace quadrell {

HINSTANCE GetOwnModule() {
    static const char Inside = 0;
    HMODULE Module = nullptr;
    // The reference count is left alone, so callers must not free the module.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&Inside), &Module);
    return Module;
}

} // namespace quadrell
