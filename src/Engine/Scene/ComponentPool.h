#pragma once

#include <vector>

#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Lists.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow::Engine {

/// What a `ComponentPool` is filled from.
struct PoolSource {
    Ref<SceneObject> original;
    /// Where the free items wait.
    Weak<SceneObject> holder;
    int initialSize = 0;
};

/// Lends out injected copies of a template by their component T. A view declares its pool as
///
///     struct Pool final : ComponentPool<CardView, Quest&> {
///         using ComponentPool::ComponentPool;
///         void Reinitialize(Quest& quest, CardView& card) override { card.Show(quest); }
///     };
///
/// and an installer binds it with `container.BindFactory<CardView::Pool>(PoolSource{...})`.
template <class T, class... Args>
class ComponentPool : public virtual Object {
public:
    ComponentPool(PoolSource source, DiContainer& container) : _source(std::move(source)), _container(container) {
        for (int i = 0; i < _source.initialSize; ++i) _free.emplace_back(CreateItem());
    }

    /// An active item, still under the holder; a new one when none is free.
    T& Spawn(Args... args) {
        std::erase(_free, nullptr);
        if (_free.empty()) _free.emplace_back(CreateItem());
        T& item = *_free.back();
        _free.pop_back();
        item.GetObject().SetActive(true);
        Reinitialize(std::forward<Args>(args)..., item);
        return item;
    }

    /// Switches the item off and puts it back under the holder. One that is free already is left alone.
    void Despawn(T& item) {
        if (item.IsDestroyed() || Contains(_free, &item)) return;
        OnDespawned(item);
        item.GetObject().SetActive(false);
        if (_source.holder) item.GetObject().SetParent(_source.holder, false);
        if (!Contains(_free, &item)) _free.emplace_back(item);
    }

    int FreeCount() const { return CountOf(_free); }

protected:
    virtual void Reinitialize(Args..., T&) {}
    virtual void OnDespawned(T&) {}

private:
    T& CreateItem() {
        const Ref<SceneObject> copy = Clone(*_source.original);
        copy->SetActive(false);
        copy->SetParent(_source.holder, false);
        InjectTree(*_container, *copy);
        return *Weak<T>(copy->template GetComponent<T>());
    }

    PoolSource _source;
    Weak<DiContainer> _container;
    std::vector<Weak<T>> _free;
};

}  // namespace Fernhollow::Engine
