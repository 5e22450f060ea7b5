#pragma once

#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "General/Entities/EntityModelWeighted.h"
#include "Subsystem/Localize/Term.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

class AssetsManager;
class BoardsManager;
class MergeSettings;
class ResourceQuestElement;

class MergeCoverBubbleSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
    std::optional<SettingsRequire> Require() const override {
        return SettingsRequire{TypeOf<MergeCoverBaseSettings>()};
    }

    /// Seconds until the bubble bursts.
    int cooldown = 120;
    Term skipTitle;
    /// Follows the item's name in the panel.
    std::string namePostfix;
    Term description;
    float imageScale = 1;
    /// What popping costs at first.
    Ref<ResourceQuestElement> skipPrice;
    /// What a burst bubble leaves behind.
    std::vector<EntityModelWeighted> fallbackItems;
};

class MergeCoverBubbleSave final : public SaveObject {
public:
    TimerSave cooldown = TimerSave::Empty();
};

/// A cover that offers its item for a while: the player pays to pop it, or loses the item when the time is up.
class MergeCoverBubbleBehaviour final : public EntityBehaviour {
public:
    /// The topmost bubble on the item, or null.
    static MergeCoverBubbleBehaviour* Around(const MergeItemBaseBehaviour& item);

    explicit MergeCoverBubbleBehaviour(MergeCoverBubbleSettings& bubbleSettings) : settings(bubbleSettings) {}
    void Construct(ItemsManager& itemsManager, BoardsManager& boardsManager, AssetsManager& assetsManager);

    const Type* SaveType() const override { return &TypeOf<MergeCoverBubbleSave>(); }
    void Init() override;
    void Dispose() override;
    Ref<SaveObject> Save() override;
    void Load(SaveObject& save) override;

    /// Falls as the time runs out.
    Ref<QuestElement> GetSkipPrice() const;
    /// Replaces the item with a plain one. The caller has paid.
    void ClaimBubble();
    /// Destroys the item, leaving a fallback item if there is any.
    void LooseBubble();

    const Ref<MergeCoverBubbleSettings> settings;
    Weak<MergeCoverBaseBehaviour> cover;
    Ref<Timer> cooldown;

private:
    MergeItemBaseBehaviour& CoveredItem() const { return *cover->ItemBehaviour; }
    void HandleBoardSet();
    void ResumeTimer() { cooldown->Resume(); }
    void SuspendTimer() { cooldown->Suspend(); }

    Weak<ItemsManager> _itemsManager;
    Weak<BoardsManager> _boardsManager;
    Weak<MergeSettings> _mergeSettings;
};

}  // namespace Fernhollow
