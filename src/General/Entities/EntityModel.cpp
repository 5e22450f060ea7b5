/*
 * Holds what all entities of one kind share, and answers lookups on it. Settings are found by
 * exact class through an index that is built on the first lookup and kept until
 * RefreshSettingsByType rebuilds it. Equality and hashing rest on the ID alone, so two objects
 * with one ID act as the same key in a table.
 */
#include "General/Entities/EntityModel.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Engine/Object/OrderedSet.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {
namespace {

std::string_view IDOf(const IIDKeeper* keeper) {
    return keeper ? keeper->ID : std::string_view();
}

}  // namespace

void EntityModel::Initialize() {
    _instancesCount = 0;
    if (alternativeIcons.empty()) return;
    OrderedSet<Ref<Sprite>> icons;
    for (const auto& alternative : alternativeIcons) icons.Add(alternative);
    // The main icon joins the list, so RandomIcon can draw from the alternatives alone. The set
    // drops repeats: A, B, A with main icon B leaves A and B, once each.
    icons.Add(icon);
    alternativeIcons = icons.Items();
}

void EntityModel::RefreshSettingsByType() const {
    auto& byType = _settingsByType.emplace();
    for (IEntitySettings* entry : settings) {
        // Null entries are skipped, and a later entry of the same class replaces the earlier one.
        if (entry) byType[&entry->GetType()] = dynamic_cast<void*>(entry);
    }
}

void* EntityModel::FindSettings(const Type& type) const {
    if (!_settingsByType) RefreshSettingsByType();
    const auto found = _settingsByType->find(&type);
    return found == _settingsByType->end() ? nullptr : found->second;
}

Sprite* EntityModel::RandomIcon() const {
    return alternativeIcons.empty() ? icon : RandomUtils::ChoiceRandom(alternativeIcons);
}

void EntityModel::SetInstancesCount(int count) {
    _instancesCount = count;
    InvokeChanged();
}

bool EntityModel::Equals(const Object* other) const {
    const auto* model = dynamic_cast<const EntityModel*>(other);
    return model && *this == *model;
}

const EntityModelEqualityComparer EntityModelEqualityComparer::Default;

bool EntityModelEqualityComparer::operator()(const IIDKeeper* a, const IIDKeeper* b) const {
    return IDOf(a) == IDOf(b);
}

size_t EntityModelEqualityComparer::operator()(const IIDKeeper* model) const {
    // A missing model and one with an empty ID compare equal, so they must hash alike; both give
    // 0.
    return IDOf(model).empty() ? 0 : std::hash<std::string_view>()(IDOf(model));
}

DESCRIBE(EntityModel) {
    type.Field("nameTerm", &EntityModel::nameTerm)
        .Field("descTerm", &EntityModel::descTerm)
        .Field("icon", &EntityModel::icon)
        .Field("alternativeIcons", &EntityModel::alternativeIcons)
        .Field("settings", &EntityModel::settings)
        .Property("RandomIcon", &EntityModel::RandomIcon)
        .Property("InstancesCount", &EntityModel::InstancesCount, &EntityModel::SetInstancesCount);
}

}  // namespace Fernhollow
