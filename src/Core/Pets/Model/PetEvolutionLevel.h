#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Core/Pets/Settings/PetSettings.h"

namespace Fernhollow {

class PetEvolutionSave;

/// How far a pet has come: its evolution level, its points within that, and the gifts along the way.
class PetEvolutionLevel final : public BaseModel {
public:
    /// A saved level or gift that the settings do not have is logged, and replaced by the nearest that they do.
    PetEvolutionLevel(PetSettings& settings, PetEvolutionSave& save);

    Event<> OnRewardsChanged;
    Event<float> OnPointsChanged;
    Event<> OnChangeLevel;

    /// From 0 at `MinRange` to 1 at `MaxRange`.
    float Progress = 0;
    bool IsReadyToGetReward = false;

    int Level() const { return _level; }
    /// Starts that level afresh. One that does not exist is ignored.
    void SetLevel(int level);
    int MaxLevel() const;

    float Points() const { return _points; }
    /// Clamped to the level's range.
    void SetPoints(float points);
    int MinRange() const { return Current().MinRange; }
    int MaxRange() const { return Current().MaxRange; }
    bool IsMaxProgressReached() const { return _points >= static_cast<float>(MaxRange()); }

    const std::vector<EvolutionRewardSettings>& Rewards() const { return Current().RewardsList; }
    int CurrentRewardIdx() const;
    /// Counts the gifts of the earlier levels too.
    int TotalRewardIdx() const;
    const EvolutionRewardSettings* NextReward() const { return RewardAt(CurrentRewardIdx()); }
    const EvolutionRewardSettings* PrevReward() const { return RewardAt(CurrentRewardIdx() - 1); }
    Sprite* RewardIcon() const { return NextReward() ? NextReward()->Icon : Current().FinalRewardIcon; }
    /// The gifts still ahead, apart from one at the very end of the level.
    int GiftCount() const;
    /// The gifts that have been reached and not collected, empty ones included.
    EvolutionRewards NotRecivedRewards() const;
    void CheckRewards();
    /// Moves on to the next gift.
    void RewardReceived();

    Sprite* Avatar() const { return Current().Avatar; }
    const std::vector<Ref<Sprite>>& MoodAvatars() const { return Current().MoodAvatars; }
    /// The plain avatar, with a warning, for a mood that has none.
    Sprite* MoodAvatar(int moodLevel) const;
    const ReferencedAsset<SceneObject>& ViewTemplateRef() const { return Current().ViewTemplateRef; }
    const std::vector<Ref<Fernhollow::DemandSettings>>& DemandSettings() const { return Current().Demands; }
    PetInteractionsSettings* InteractionsSettings() const { return Current().InteractionsSettings; }
    PetAnimationStateSettings* AnimationSettings() const { return Current().AnimationStateSettings; }
    Sprite* FinalRewardIcon() const { return Current().FinalRewardIcon; }
    const QuestElements& FinalReward() const { return Current().FinalReward; }
    QuestElement* EvolutionPrice() const { return Current().EvolutionPrice; }
    int MaxQuestsCount() const { return Current().MaxQuestsCount; }
    const std::vector<float>& MoodCoefficients() const { return Current().MoodCoefficients; }

private:
    const EvolutionLevelSettings& Current() const { return _settings->EvolutionSettings.at(_level); }
    const EvolutionRewardSettings* RewardAt(int index) const;
    void ClampSaved(int& value, int max, const char* what) const;
    void UpdateProgress();

    Ref<PetSettings> _settings;
    Ref<PetEvolutionSave> _save;
    float _points = 0;
    int _level = 0;
};

}  // namespace Fernhollow
