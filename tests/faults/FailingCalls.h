#pragma once

namespace quadrell::test {

/// While it lives, the Nth file call of the library fails with an I/O error. N counts from 1.
class TFailingCall {
public:
    explicit TFailingCall(int N);
    TFailingCall(const TFailingCall&) = delete;
    TFailingCall& operator=(const TFailingCall&) = delete;
    ~TFailingCall();

    /// False while there have been fewer calls than N.
    static bool HasStruck();
};

} // namespace quadrell::test
