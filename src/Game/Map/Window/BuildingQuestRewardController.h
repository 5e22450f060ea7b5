#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class IQuestIconHolder;
class MergeItemQuestElement;

/// The item that a building's level will give and, when that takes several steps, how many are done.
class BuildingQuestRewardController final : public Component {
public:
    void Construct(IQuestIconHolder& questIconHolder);

    void SetData(const MergeItemQuestElement& reward, int currentUpgradeIndex, int maxUpgradeCount);

private:
    friend Description<BuildingQuestRewardController>;

    Weak<SceneObject> _singleContent;
    Weak<SceneObject> _progressContent;
    Weak<SceneObject> _title;
    Weak<Image> _singleIcon;
    Weak<Image> _progressIcon;
    Weak<Label> _progressDescription;
    Weak<Label> _progressText;
    Weak<Image> _progress;
    Weak<IQuestIconHolder> _questIconHolder;
};

}  // namespace Fernhollow
