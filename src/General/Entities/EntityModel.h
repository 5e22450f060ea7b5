#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Architecture/Patterns/MultitonAssets.h"
#include "General/Entities/EntitySettings.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {
namespace Engine {
class Sprite;
}

/// What a kind of item or cover is: its texts, its pictures and a settings entry for each of its behaviours.
/// `EntityModel::Init()` loads them all; models with the same `ID` count as equal.
class EntityModel : public MultitonAssetsByName<EntityModel>, public virtual IModel, public virtual IIDKeeper {
public:
    Term nameTerm;
    Term descTerm;
    Ref<Sprite> icon;
    std::vector<Ref<Sprite>> alternativeIcons;
    std::vector<Ref<IEntitySettings>> settings;

    void Initialize() override;

    /// The last entry of exactly this class, or null.
    template <class T>
    T* GetSettings() const {
        return static_cast<T*>(FindSettings(TypeOf<T>()));
    }
    /// The first entry that is a T, or null.
    template <class T>
    T* GetBaseSettings() const {
        for (const auto& entry : settings) {
            if (T* match = Cast<T>(entry)) return match;
        }
        return nullptr;
    }
    /// Call it after changing `settings`.
    void RefreshSettingsByType() const;

    /// Any of the main and the alternative icons.
    Sprite* RandomIcon() const;

    int InstancesCount() const { return _instancesCount; }
    void SetInstancesCount(int count);

    bool Equals(const Object* other) const;
    size_t GetHashCode() const { return std::hash<std::string>()(ID); }
    bool operator==(const IIDKeeper& other) const { return ID == other.ID; }
    bool operator==(const EntityModel& other) const { return ID == other.ID; }

private:
    void* FindSettings(const Type& type) const;

    /// Each entry by the address of its own class, so that a lookup needs no checked cast.
    mutable std::optional<std::unordered_map<const Type*, void*>> _settingsByType;
    int _instancesCount = 0;
};

/// Compares and hashes models by ID, as both arguments of a table. A missing model counts as one without an ID.
struct EntityModelEqualityComparer {
    static const EntityModelEqualityComparer Default;

    bool operator()(const IIDKeeper* a, const IIDKeeper* b) const;
    size_t operator()(const IIDKeeper* model) const;
};

}  // namespace Fernhollow
