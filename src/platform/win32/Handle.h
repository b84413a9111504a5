#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace quadrell {

template <auto Release>
struct TReleaser {
    template <class TRaw>
    void operator()(TRaw Handle) const {
        Release(Handle);
    }
};

/// Owns a Windows handle and gives it to Release in the end.
template <class TRaw, auto Release>
using THandle = std::unique_ptr<std::remove_pointer_t<TRaw>, TReleaser<Release>>;

using TBitmapHandle = THandle<HBITMAP, DeleteObject>;
using TFontHandle = THandle<HFONT, DeleteObject>;
using TMemoryDc = THandle<HDC, DeleteDC>;
using TMenuHandle = THandle<HMENU, DestroyMenu>;
using TWindowHandle = THandle<HWND, DestroyWindow>;

/// For calls that fail only when Windows is out of resources.
template <class TResult>
TResult Require(TResult Result) {
    if (!Result)
        throw std::runtime_error("Windows refused a resource");
    return Result;
}

} // namespace quadrell
