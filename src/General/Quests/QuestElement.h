#pragma once

#include <vector>

#include "Architecture/Patterns/BaseModel.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class QuestElement;

/// The stored form of an element. Each kind of element has its own.
class QuestElementSave : public SaveObject {
public:
    int amount = 0;

    /// A new element of the matching kind. Throws, or gives none, when the record names something that is gone.
    virtual Ref<QuestElement> LoadToInstance() const = 0;
};

/// An amount of one payable thing: every price, reward and requirement is a list of these. Only the kind's handler in
/// the exchange knows how to take or give it.
class QuestElement : public BaseModel {
public:
    int amount = 0;

    /// What the player holds of it, as last counted by a handler. It is not saved.
    int AvailableAmount() const { return _availableAmount; }
    /// Raises `OnChanged` even when the number stays the same.
    void SetAvailableAmount(int availableAmount);

    bool CanBeClaimed() const { return _availableAmount >= amount; }
    /// At most 1, and 1 for an element that asks for nothing.
    float Progress() const;

    /// True for a kind that is never shown among rewards.
    virtual bool HideReward() const { return false; }

    virtual Ref<QuestElementSave> Save() const = 0;
    /// Ignores a record of another kind.
    virtual void Load(const QuestElementSave& save) = 0;

private:
    int _availableAmount = 0;
};

using QuestElements = std::vector<Ref<QuestElement>>;

}  // namespace Fernhollow
