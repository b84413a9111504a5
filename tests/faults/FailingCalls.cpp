// The linker's --wrap sends the library's calls here, so the library needs no seam for this.
#include "faults/FailingCalls.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quadrell::test {
namespace {

// Counts down to the call that is to fail. At 0 every call goes through, both before a fault is
// set and after it has struck.
int CallsLeft = 0;

bool Fails() {
    // With 3, two calls leave 2 and 1 and succeed, and the third reaches 0 and fails. Testing for
    // 0 first keeps later calls from counting below it.
    if (CallsLeft == 0 || --CallsLeft > 0)
        return false;
    errno = EIO;
    return true;
}

} // namespace

TFailingCall::TFailingCall(int N) {
    CallsLeft = N;
}

TFailingCall::~TFailingCall() {
    // Clears a count that was never reached, so that it cannot strike later.
    CallsLeft = 0;
}

bool TFailingCall::HasStruck() {
    return CallsLeft == 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier,bugprone-macro-parentheses)
#define WRAP(Result, Name, Parameters, Arguments)                                                                      \
    extern "C" Result __real_##Name Parameters;                                                                        \
    extern "C" Result __wrap_##Name Parameters {                                                                       \
        return Fails() ? -1 : __real_##Name Arguments;                                                                 \
    }

// A failing call never reaches the real function, so a failed rename leaves both names as they
// were.
WRAP(int, stat, (const char* Path, struct stat* Facts), (Path, Facts))
WRAP(int, mkdir, (const char* Path, mode_t Mode), (Path, Mode))
WRAP(int, open, (const char* Path, int Flags, mode_t Mode), (Path, Flags, Mode))
WRAP(ssize_t, read, (int File, void* Buffer, size_t Size), (File, Buffer, Size))
WRAP(ssize_t, write, (int File, const void* Buffer, size_t Size), (File, Buffer, Size))
WRAP(int, fsync, (int File), (File))
WRAP(int, close, (int File), (File))
WRAP(int, rename, (const char* From, const char* To), (From, To))
// NOLINTEND(bugprone-reserved-identifier,bugprone-macro-parentheses)

} // namespace quadrell::test
