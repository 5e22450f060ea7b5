#include "Engine/Object/Guarded.h"

#include "Engine/Object/Console.h"

namespace Fernhollow::Engine {

void ReportException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Console::Write(LogKind::Exception, error.what());
    } catch (...) {
        Console::Write(LogKind::Exception, "Unknown exception");
    }
}

}  // namespace Fernhollow::Engine
