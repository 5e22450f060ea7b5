#pragma once

#include <functional>

#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

/// One request to the `AssetService`. A failure is logged, and leaves it done without a result.
class AssetOperation final : public virtual Object {
public:
    enum class Status { None, Succeeded, Failed };
    using Work = std::function<Object*()>;

    explicit AssetOperation(Work work) : _work(std::move(work)) {}

    Status GetStatus() const { return _status; }
    bool IsDone() const { return _status != Status::None; }
    float PercentComplete() const { return IsDone() ? 1 : 0; }
    /// False once it has been released.
    bool IsValid() const { return _isValid; }
    /// Null until it is done, after a failure, and once an instance or scene has been destroyed.
    Object* Result() const { return _result && !_result->IsDestroyed() ? _result.Get() : nullptr; }

    /// Does the work now, unless it has been done.
    Object* WaitForCompletion();

    /// Raised once, after success or failure.
    Event<> OnCompleted;

private:
    friend class AssetService;

    Work _work;
    Status _status = Status::None;
    Ref<Object> _result;
    bool _isValid = true;
};

}  // namespace Fernhollow::Engine
