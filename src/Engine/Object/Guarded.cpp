/*
 * Turns a caught exception into a console line, by rethrowing it so that the catch clauses can
 * sort it by type.
 */
#include "Engine/Object/Guarded.h"

#include "Engine/Object/Console.h"

namespace Fernhollow::Engine {

// The pointer must hold an exception, since rethrowing a null one is undefined.
std::optional<std::string> WhatOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return std::nullopt;
    }
}

void ReportException(const std::exception_ptr& exception) {
    Console::Write(LogKind::Exception, WhatOf(exception).value_or("Unknown exception"));
}

}  // namespace Fernhollow::Engine
