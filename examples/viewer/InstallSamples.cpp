/*
 * Writes the sample files and turns an exception into exit code 1.
 */
#include "Samples.h"

#include <cstdio>
#include <exception>

int main() try {
    quadrell::samples::Install();
    return 0;
} catch (const std::exception& Error) {
    std::fprintf(stderr, "The samples could not be installed: %s\n", Error.what());
    return 1;
}
