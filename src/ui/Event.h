#pragma once

#include <functional>
#include <utility>

namespace quadrell::ui {

/// Calls its handler, if it has one. An error ends the handler and goes no further.
template <class... TArguments>
class TEvent {
public:
    TEvent& operator=(std::function<void(TArguments...)> NewHandler) {
        Handler = std::move(NewHandler);
        return *this;
    }

    void operator()(TArguments... Arguments) const noexcept {
        try {
            if (Handler)
                Handler(Arguments...);
        } catch (...) {
            // The dialog stays usable, with whatever the handler had changed so far.
        }
    }

private:
    std::function<void(TArguments...)> Handler;
};

} // namespace quadrell::ui
