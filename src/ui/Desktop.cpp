/*
 * Keeps the desktops as a stack linked through Previous, so they must end in reverse order of
 * their making. GetDesktop needs a living one.
 */
#include "ui/Desktop.h"

#include <utility>

namespace quadrell::ui {
namespace {

TDesktop* Current = nullptr;

} // namespace

TDesktop::TDesktop() : Previous(std::exchange(Current, this)) {}

TDesktop::~TDesktop() {
    Current = Previous;
}

TDesktop& GetDesktop() {
    return *Current;
}

} // namespace quadrell::ui
