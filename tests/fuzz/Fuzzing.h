// What the fuzz targets share. Each defines Fuzz, and runs in a scratch installation.
#pragma once

#include "support/Scratch.h"

#include <cstdio>
#include <cstdlib>

namespace quadrell::test {

void Fuzz(std::string_view Input);

inline void Require(bool Holds, const char* Promise) {
    if (Holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", Promise);
    std::abort();
}

/// Fills Value from the start of Input, as far as that goes, and removes those bytes.
template <class TValue>
void Take(std::string_view& Input, TValue& Value) {
    Input.remove_prefix(Input.copy(reinterpret_cast<char*>(&Value), sizeof Value));
}

} // namespace quadrell::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const quadrell::test::TScratch Scratch;
    quadrell::test::Fuzz({reinterpret_cast<const char*>(Data), Size});
    return 0;
}
