/*
 * Runs a request's work at most once: it is moved out first, so a nested or later wait only reads
 * the result.
 */
#include "Engine/Assets/AssetOperation.h"

#include "Engine/Object/Guarded.h"

namespace Fernhollow::Engine {

Object* AssetOperation::WaitForCompletion() {
    if (const Work work = std::exchange(_work, nullptr)) {
        _status = Guarded([&] { _result = work(); }) ? Status::Succeeded : Status::Failed;
        OnCompleted.RaiseGuarded();
        OnCompleted.Clear();
    }
    return Result();
}

}  // namespace Fernhollow::Engine
