#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Fernhollow::Engine {

/// What the exception says of itself; none when it is not a `std::exception` and so says nothing.
std::optional<std::string> WhatOf(const std::exception_ptr& exception);

/// Writes the exception to the console.
void ReportException(const std::exception_ptr& exception);

/// Runs the action; an exception is logged and goes no further. False when there was one.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

}  // namespace Fernhollow::Engine
