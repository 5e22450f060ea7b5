#pragma once

#include <algorithm>

#include "General/Quests/Exchange/IQuestResourcesHandler.h"

namespace Fernhollow {

/// The base of a handler whose kind is only ever given. As a price it costs nothing.
class RewardOnlyHandler : public IQuestResourcesHandler {
public:
    bool CanTakeResource(QuestElement&) override { return true; }
    bool CanTakeResources(const QuestElements&) override { return true; }
    bool TakeResource(QuestElement&, const std::string&) override { return true; }
    bool TakeResources(const QuestElements&, const std::string&) override { return true; }

    bool CanGiveResource(QuestElement&) override { return true; }
    bool CanGiveResources(const QuestElements& elements) override {
        return std::ranges::all_of(elements, [&](const auto& element) { return CanGiveResource(*element); });
    }
    /// Stops at the first refusal.
    bool GiveResources(const QuestElements& elements, const std::string& reason) override {
        return std::ranges::all_of(elements, [&](const auto& element) { return GiveResource(*element, reason); });
    }
};

}  // namespace Fernhollow
