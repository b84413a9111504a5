#pragma once

#include <utility>

namespace quadrell {

/// Runs an action when the scope ends, however it ends. An error of the action itself is dropped.
template <class TAction>
class TScopeExit {
public:
    explicit TScopeExit(TAction Action) : Action(std::move(Action)) {}
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

    ~TScopeExit() {
        try {
            if (Armed)
                Action();
        } catch (...) {
            // Throwing from here would end the host.
        }
    }

    void Dismiss() { Armed = false; }

private:
    TAction Action;
    bool Armed = true;
};

/// Gives a variable another value until the returned guard ends.
template <class TValue>
[[nodiscard]] auto SetForScope(TValue& Variable, TValue Value) {
    return TScopeExit([&Variable, Previous = std::exchange(Variable, Value)] { Variable = Previous; });
}

} // namespace quadrell
