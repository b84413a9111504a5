# The compilers, and libjpeg for both Windows targets. Source common.sh first.
# shellcheck shell=bash disable=SC2154

# Debian has no libjpeg for MinGW, so it is cross-built once from Debian's source package.
build_libjpeg() {
    local bits
    [ -e "$cache/libjpeg/ready" ] && return
    say "Building libjpeg for Windows"
    private_apt libjpeg deb-src amd64 bookworm source libjpeg-turbo
    for bits in 32 64; do
        local folder=$cache/apt/libjpeg/build$bits
        quietly cmake -S "$cache"/apt/libjpeg/libjpeg-turbo-*/ -B "$folder" -G Ninja \
            --toolchain "$root/cmake/mingw-win$bits.cmake" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$cache/libjpeg/win$bits" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
        quietly cmake --build "$folder" --target install
    done
    rm -rf "$cache/apt/libjpeg"
    : >"$cache/libjpeg/ready"
}

install_toolchain() {
    install_packages cmake ninja-build dpkg-dev g++ clang libclang-rt-14-dev googletest libjpeg62-turbo-dev \
        g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
    build_libjpeg
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    say "Building $preset"
    (cd "$root" && quietly cmake --preset "$preset" && quietly cmake --build --preset "$preset" ${1:+--target "$@"})
}
