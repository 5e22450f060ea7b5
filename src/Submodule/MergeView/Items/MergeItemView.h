#pragma once

#include "Architecture/Pooling/PoolableBehaviour.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"

namespace Fernhollow {

namespace Engine {
class Label;
}
class MergeBoardGeneratorIdleFXSpawner;
class MergeBoardResourceMaxLevelFXSpawner;
class UITimerWidget;

/// What all item views share: the marks in the corners, the cooldown dial and the glow. Any of the marks may be left
/// out of a template.
class MergeItemView : public PoolableBehaviour<MergeItemView>, public IMergeItemView {
public:
    void Construct(IQuestRequirementsHolder& questRequirementsHolder, MergeBoardGeneratorIdleFXSpawner& idleFXSpawner,
                   MergeBoardResourceMaxLevelFXSpawner& resourceMaxLevelFXSpawner);

    /// Also ends the view's animations, so that none goes on under its next item.
    void OnFree() override;

    SceneObject& ViewObject() const override { return GetObject(); }
    SceneObject& InnerView() const override { return *_innerView; }

    void SetModel(EntityInstance& item) override;
    void SetMarker(bool active) override;
    void SetCooldown(float amount) override;
    void SetEnergyIcon(bool enable) override;
    void SetDebug(const std::string& text) override;
    void SetCooldownTimer(Timer* timer) override;
    void StartAnimation() override { ++_animationCounter; }
    void EndAnimation() override;
    void TryToggleIdleFXActive(bool enable) override;

protected:
    virtual void ChangeMaxLevelMarker();
    void SetMaxLevelMarker(bool active);
    bool IsAnimating() const { return _animationCounter > 0; }

    Ref<EntityInstance> _item;

private:
    friend Description<MergeItemView>;

    void WhenDestroyed() override { ReleaseItem(); }

    void ReleaseItem();
    void ChangeQuestMarker();
    void ClearCooldownTimer();
    void OnTimerChange();
    void OnTimerComplete();

    Weak<SceneObject> _marker;
    Weak<SceneObject> _energyIcon;
    Weak<SceneObject> _maxlevelIcon;
    Weak<Label> _debugLabel;
    Weak<SceneObject> _innerView;
    Weak<UITimerWidget> cooldownTimer;

    Weak<IQuestRequirementsHolder> _questRequirementsHolder;
    Weak<MergeBoardGeneratorIdleFXSpawner> _idleFXSpawner;
    Weak<MergeBoardResourceMaxLevelFXSpawner> _resourceMaxLevelFXSpawner;
    Weak<Timer> _cooldownTimer;
    int _animationCounter = 0;
};

}  // namespace Fernhollow
