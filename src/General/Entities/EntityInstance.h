#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/BaseModel.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {
namespace Engine {
class DiContainer;
class SceneObject;
}  // namespace Engine

/// Marks the component that shows an entity.
class IEntityView : public virtual Object {};

/// A saved entity, inside its owner's record.
struct EntitySave {
    /// The asset name of its model.
    std::string entityId;
    std::vector<Ref<SaveObject>> data;
};

/// A live item or cover: a model, and the behaviours that the model's entries made, one of each class.
class EntityInstance final : public BaseModel {
public:
    /// Throws when the model is not in `EntityModel::ByName`.
    static Ref<EntityInstance> Create(const EntityModel& model, DiContainer& container, bool init);

    Ref<EntityModel> model;
    Weak<SceneObject> viewObject;
    Weak<IEntityView> view;
    /// Its owner raises this just before destroying it.
    Event<> OnPreDestroy;

    void Init();
    void Dispose() override;

    EntitySave Save() const;
    /// A record that no behaviour claims is ignored.
    void Load(const EntitySave& save);

    /// The behaviour of exactly this class, or null.
    EntityBehaviour* GetBehaviour(const Type& type) const {
        const Slot* slot = Find(type);
        return slot ? slot->behaviour.Get() : nullptr;
    }
    template <class T>
    T* GetBehaviour() const {
        const Slot* slot = Find(TypeOf<T>());
        return slot ? static_cast<T*>(slot->address) : nullptr;
    }

    /// The first behaviour that is a T, or null. T may be an interface.
    template <class T>
    T* GetBaseBehaviour() const {
        for (const Slot& slot : _behaviours) {
            if (T* match = Cast<T>(slot.behaviour)) return match;
        }
        return nullptr;
    }

    /// Appends every behaviour that is a T to the given list, and returns that list.
    template <class T>
    std::vector<T*>& GetBehaviours(std::vector<T*>& result) const {
        for (const Slot& slot : _behaviours) {
            if (T* match = Cast<T>(slot.behaviour)) result.push_back(match);
        }
        return result;
    }

    /// Every behaviour that is a T, in a new list.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> result;
        return GetBehaviours(result);
    }

private:
    struct Slot {
        const Type* type;
        /// The behaviour as its own class, so that a lookup needs no checked cast.
        void* address;
        Ref<EntityBehaviour> behaviour;
    };

    void Attach(EntityBehaviour& behaviour);

    /// An entity has a handful of behaviours, which are walked faster than they are hashed.
    const Slot* Find(const Type& type) const {
        for (const Slot& slot : _behaviours) {
            if (slot.type == &type) return &slot;
        }
        return nullptr;
    }

    std::vector<Slot> _behaviours;
};

}  // namespace Fernhollow
