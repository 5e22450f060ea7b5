/*
 * Holds one room's level, lock and occupant, and reports changes to them. Each setter ignores a
 * value that is already set, and stores a new one before raising its events, so listeners read the
 * new state.
 */
#include "Core/Slots/Slot.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

// The maximum is raised to at least 0 because `clamp` needs ordered bounds. With a maximum of 5, a
// level of 7 becomes 5.
Slot::Slot(std::string id, int level, bool unlocked, SlotSettings& settings)
    : Settings(settings),
      _id(std::move(id)),
      _maxLevel(std::max(0, settings.MaxLevel)),
      _level(std::clamp(level, 0, _maxLevel)),
      _unlocked(unlocked) {}

void Slot::SetLevel(int level) {
    if (level < 0 || level == _level || level > _maxLevel) return;
    _level = level;
    InvokeChanged();
    OnLevelChanged(*this);
}

void Slot::SetUnlocked(bool unlocked) {
    if (unlocked == _unlocked) return;
    _unlocked = unlocked;
    InvokeChanged();
}

void Slot::Unlock(SlotUnlockSource source, const std::string& sourceID) {
    SetUnlocked(true);
    // Raised even if the room was unlocked already, so an unlock that came through `SetUnlocked`
    // can still reach the save.
    OnUnlocked(_id, source, sourceID);
}

void Slot::SetContent(ISlotContent* content) {
    if (content == _content) return;
    // The old occupant forgets the room before the new one learns of it, and listeners hear only
    // after both.
    if (_content) _content->SlotID.clear();
    _content = content;
    if (content) content->SlotID = _id;
    OnContentChanged(content);
    InvokeChanged();
}

DESCRIBE(SlotUnlockSource) {
    type.Value("None", SlotUnlockSource::None).Value("Debug", SlotUnlockSource::Debug);
}

DESCRIBE(Slot) {
    type.Property("ID", &Slot::ID)
        .Property("Level", &Slot::Level, &Slot::SetLevel)
        .Property("MaxLevelReached", &Slot::MaxLevelReached)
        .Property("Unlocked", &Slot::Unlocked, &Slot::SetUnlocked)
        .Property("IsEmpty", &Slot::IsEmpty)
        .Property("Content", &Slot::Content)
        .Method("DebugUnlock", &Slot::DebugUnlock);
}

}  // namespace Fernhollow
