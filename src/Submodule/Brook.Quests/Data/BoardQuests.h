#pragma once

#include <string>

#include "General/Quests/QuestsManager.h"
#include "Submodule/Brook.Quests/Data/BrookQuestData.h"

/// What the flow, the generator and the row of cards all need to know about an order.
namespace Fernhollow::BoardQuests {

inline constexpr const char* CATEGORY = "BrookQuest";

/// The payload of a sound order. Null for a quest of another category, and for one that a damaged save has left
/// without its payload or asking for anything but board items.
BrookQuestData* DataOf(const Quest& quest);

/// A copy of the list of sound orders, oldest first.
QuestList Active(QuestsManager& questsManager);

/// What it asks for and what it pays, an element to a line, for the console.
std::string Summary(const Quest& quest);

}  // namespace Fernhollow::BoardQuests
