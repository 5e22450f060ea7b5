#pragma once

#include <optional>
#include <string>

#include "Architecture/Patterns/IModel.h"
#include "General/Entities/EntityBehaviour.h"

namespace Fernhollow {

/// An entry of an `EntityModel`: the settings of one behaviour, which it knows how to make.
class IEntitySettings : public virtual IModel {
public:
    virtual Ref<EntityBehaviour> CreateBehaviour() = 0;
};

/// Says that an entry only works in a model that also has one of this class.
struct SettingsRequire {
    const Type& RequiredType;
};

/// Says that a model should have only one entry of the group.
struct SettingsExclusiveGroup {
    std::string Group = "General";
};

/// The base of entries. Its markers are for tools that check models; the game does not read them.
class EntitySettings : public virtual IEntitySettings {
public:
    virtual std::optional<SettingsRequire> Require() const { return std::nullopt; }
    virtual std::optional<SettingsExclusiveGroup> ExclusiveGroup() const { return std::nullopt; }
};

}  // namespace Fernhollow
