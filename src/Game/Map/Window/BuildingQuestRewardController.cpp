/*
 * Shows a reward's icon in one of two layouts, chosen by the number of steps: a plain titled one
 * for a single step, or one with a bar and texts. Construct must have supplied the icon source
 * before SetData is called.
 */
#include "Game/Map/Window/BuildingQuestRewardController.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "General/Quests/IQuestIconHolder.h"

namespace Fernhollow {

void BuildingQuestRewardController::Construct(IQuestIconHolder& questIconHolder) {
    _questIconHolder = questIconHolder;
}

void BuildingQuestRewardController::SetData(const MergeItemQuestElement& reward, int currentUpgradeIndex,
                                            int maxUpgradeCount) {
    const bool single = maxUpgradeCount == 1;
    _singleContent->SetActive(single);
    _title->SetActive(single);
    _progressContent->SetActive(!single);
    (single ? _singleIcon : _progressIcon)->SetSprite(_questIconHolder->GetIconByQuestElement(&reward));
    // The bar and its texts keep their earlier values in the single layout, and are filled again
    // when a count other than 1 arrives.
    if (single) return;

    // Dividing as integers would leave the bar empty until the last step. With 2 of 5 it fills to
    // 0.4 and the text reads "2/5".
    _progress->SetFillAmount(static_cast<float>(currentUpgradeIndex) / static_cast<float>(maxUpgradeCount));
    _progressText->SetText(fmt::format("{0}/{1}", currentUpgradeIndex, maxUpgradeCount));
    // This number is the total, not what remains: at 2 of 5 it is still 5.
    _progressDescription->SetText(fmt::format("Complete tasks ({0}), to improve", maxUpgradeCount));
}

DESCRIBE(BuildingQuestRewardController) {
    using Self = BuildingQuestRewardController;
    type.Field("_singleContent", &Self::_singleContent)
        .Field("_progressContent", &Self::_progressContent)
        .Field("_title", &Self::_title)
        .Field("_singleIcon", &Self::_singleIcon)
        .Field("_progressIcon", &Self::_progressIcon)
        .Field("_progressDescription", &Self::_progressDescription)
        .Field("_progressText", &Self::_progressText)
        .Field("_progress", &Self::_progress);
}

}  // namespace Fernhollow
