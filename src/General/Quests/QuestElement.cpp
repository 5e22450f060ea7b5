/*
 * Tracks how much of a required amount is held and reports the share. Setting the held amount
 * signals a change even when the value is the same, and a quest that follows the element then
 * repeats its completion test.
 */
#include "General/Quests/QuestElement.h"

#include <cmath>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void QuestElement::SetAvailableAmount(int availableAmount) {
    _availableAmount = availableAmount;
    InvokeChanged();
}

float QuestElement::Progress() const {
    // Nothing asked for counts as done, which also avoids a division by zero. Otherwise, holding 2
    // of 5 gives 0.4, and 8 of 5 is capped at 1.
    if (amount == 0) return 1;
    return std::fmin(static_cast<float>(_availableAmount) / static_cast<float>(amount), 1.0f);
}

DESCRIBE(QuestElementSave, "Fernhollow.General.Quests.QuestElementSave") {
    type.Field("amount", &QuestElementSave::amount);
}

DESCRIBE(QuestElement) {
    type.Field("amount", &QuestElement::amount)
        .Property("AvailableAmount", &QuestElement::AvailableAmount, &QuestElement::SetAvailableAmount)
        .Property("CanBeClaimed", &QuestElement::CanBeClaimed)
        .Property("Progress", &QuestElement::Progress)
        .Property("HideReward", &QuestElement::HideReward);
}

}  // namespace Fernhollow
