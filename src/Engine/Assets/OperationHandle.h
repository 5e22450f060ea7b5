#pragma once

#include <functional>

#include "Engine/Assets/AssetOperation.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

/// An asset request that yields a T, or null when it fails. Copies share the request.
///
///     Ref<Sprite> icon = co_await assets.LoadAssetAsync<Sprite>("icons/can");
///     assets.InstantiateAsync(_view, parent).Then(this, [this](CanView* view) { ... });
template <class T>
class OperationHandle {
public:
    /// Stands for no request at all: it is never done, and whoever waits for it gets null at once.
    OperationHandle() = default;
    explicit OperationHandle(AssetOperation& operation) : _handler(operation) {}

    AssetOperation* Operation() const { return _handler; }
    bool IsValid() const { return _handler && _handler->IsValid(); }
    bool IsDone() const { return _handler && _handler->IsDone(); }
    float PercentComplete() const { return _handler ? _handler->PercentComplete() : 0; }

    T* Result() const { return _handler ? Narrow(_handler->Result()) : nullptr; }
    T* WaitForCompletion() const { return _handler ? Narrow(_handler->WaitForCompletion()) : nullptr; }

    /// Calls back on success or failure, unless the owner has gone by then; at once when there is nothing to wait for.
    OperationHandle Then(const Object* owner, std::function<void(T*)> onComplete) const {
        if (!onComplete) return *this;
        if (!_handler || IsDone()) {
            onComplete(Result());
        } else {
            _handler->OnCompleted.Add(owner, [operation = Operation(), onComplete = std::move(onComplete)] {
                onComplete(Narrow(operation->Result()));
            });
        }
        return *this;
    }

    Task<Ref<T>> GetTask() const {
        const TaskSource<Ref<T>> source;
        Then(_handler, [source](T* result) { source.SetResult(result); });
        return source.GetTask();
    }
    Task<Ref<T>> operator co_await() const { return GetTask(); }

    bool operator==(const OperationHandle& other) const { return Operation() == other.Operation(); }

private:
    /// A component stands for the object that carries it.
    static T* Narrow(Object* result) {
        if (T* match = Cast<T>(result)) return match;
        const auto* object = Cast<SceneObject>(result);
        return object ? object->GetComponent<T>() : nullptr;
    }

    Ref<AssetOperation> _handler;
};

}  // namespace Fernhollow::Engine
