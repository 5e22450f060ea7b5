#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Core/Slots/SlotSettings.h"

namespace Fernhollow {

enum class SlotUnlockSource { None, Debug };

/// Whoever lives in a room.
class ISlotContent : public virtual IModel {
public:
    /// The room keeps this up to date; empty while it is in none.
    std::string SlotID;
};

/// One of the player's rooms: it has a level and a lock, and holds at most one pet.
class Slot final : public BaseModel {
public:
    /// The room's ID, what unlocked it, and that thing's ID.
    using UnlockHandler = Event<const std::string&, SlotUnlockSource, const std::string&>;

    Slot(std::string id, int level, bool unlocked, SlotSettings& settings);

    Event<ISlotContent*> OnContentChanged;
    Event<Slot&> OnLevelChanged;
    UnlockHandler OnUnlocked;

    Ref<SlotSettings> Settings;

    const std::string& ID() const { return _id; }

    int Level() const { return _level; }
    /// A level that the room does not have is ignored.
    void SetLevel(int level);
    int MaxLevel() const { return _maxLevel; }
    bool MaxLevelReached() const { return _level >= _maxLevel; }

    bool Unlocked() const { return _unlocked; }
    /// This is not saved; `Unlock` is.
    void SetUnlocked(bool unlocked);
    void Unlock(SlotUnlockSource source, const std::string& sourceID);
    void DebugUnlock() { Unlock(SlotUnlockSource::Debug, "DebugPanel"); }

    ISlotContent* Content() const { return _content; }
    void SetContent(ISlotContent* content);
    bool IsEmpty() const { return !_content; }

    const std::vector<Ref<ISlotAdditionalSettings>>& AdditionalSettings() const { return Settings->AdditionalSettings; }
    template <class T>
    T* GetSettings() const {
        return Settings->GetSettings<T>();
    }
    void RefreshSettingsByType() { Settings->RefreshSettingsByType(); }

    /// No room has an effect on its pet so far.
    void AddContentCoefficients() {}
    void RemoveContentCoefficients() {}

private:
    std::string _id;
    int _maxLevel;
    int _level;
    bool _unlocked;
    Ref<ISlotContent> _content;
};

}  // namespace Fernhollow
