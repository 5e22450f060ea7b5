/*
 * A card model with a fixed portrait and an empty click action, which a caller must test before
 * calling; nothing here raises the inherited OnChange.
 */
#pragma once

#include "Engine/Render/Sprite.h"
#include "Game/Quests/Card/IMergeQuestModel.h"

namespace Fernhollow {

/// A villager, whose portrait never changes.
class BrookMergeQuestModel final : public IMergeQuestModel {
public:
    explicit BrookMergeQuestModel(Sprite* portrait) : _portrait(portrait) {}

    Sprite* Portrait() const override { return _portrait; }
    std::function<void()> ClickAction() const override { return nullptr; }

private:
    Ref<Sprite> _portrait;
};

}  // namespace Fernhollow
