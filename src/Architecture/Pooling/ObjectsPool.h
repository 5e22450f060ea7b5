#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "Architecture/Pooling/IObjectsPool.h"
#include "Engine/Object/Lists.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow {

/// A first-in, first-out pool whose behaviour lies in its callbacks, any of which may be empty.
template <class T>
class ObjectsPool final : public IObjectsPool<T> {
public:
    using ItemCreator = std::function<Ref<T>()>;
    using ItemHandler = std::function<void(T&)>;

    explicit ObjectsPool(ItemCreator itemCreator, ItemHandler handleLock = {}, ItemHandler handleFree = {},
                         ItemHandler itemDisposer = {}, std::function<void()> dispose = {})
        : Creator(std::move(itemCreator)),
          LockHandler(std::move(handleLock)),
          FreeHandler(std::move(handleFree)),
          Disposer(std::move(itemDisposer)),
          FinalDispose(std::move(dispose)) {}

    template <class U = T>
    static Ref<ObjectsPool> CreateObjectsPool() {
        return New<ObjectsPool>([]() -> Ref<T> { return New<U>(); });
    }

    /// A pool of copies of a template, made under the parent or at the top of the scene.
    static Ref<ObjectsPool> CreateSceneObjectsPool(T& original, SceneObject* parent = nullptr) {
        return New<ObjectsPool>([original = Ref<T>(original), parent = Weak<SceneObject>(parent)]() -> Ref<T> {
            return Instantiate(*original, parent);
        });
    }

    void Init(int count) override {
        for (int i = 0; Creator && i < count; ++i) _free.push_back(Creator());
    }

    T* Lock() override {
        while (!_free.empty()) {
            T* item = _free.front();
            _free.pop_front();
            if (!item || item->IsDestroyed()) continue;
            if (LockHandler) LockHandler(*item);
            return item;
        }
        return Creator ? Creator().Get() : nullptr;
    }

    void Free(T& item) override {
        if (item.IsDestroyed() || _returning == &item || Contains(_free, &item)) return;
        const Weak<T> outer = std::exchange(_returning, item);
        if (FreeHandler) FreeHandler(item);
        _returning = outer;
        if (!_disposed) _free.emplace_back(item);
    }

    /// Items on loan are not touched; when they come back they are no longer kept.
    void Dispose() override {
        _disposed = true;
        for (const Ref<T>& item : std::exchange(_free, {})) {
            if (Disposer && item) Disposer(*item);
        }
        if (FinalDispose) FinalDispose();
    }

    ItemCreator Creator;
    /// Called for an item that is lent again, not for a new one.
    ItemHandler LockHandler;
    ItemHandler FreeHandler;
    ItemHandler Disposer;
    std::function<void()> FinalDispose;

private:
    std::deque<Ref<T>> _free;
    /// The item inside the free handler: hiding a view can make it give itself back once more.
    Weak<T> _returning;
    bool _disposed = false;
};

}  // namespace Fernhollow
