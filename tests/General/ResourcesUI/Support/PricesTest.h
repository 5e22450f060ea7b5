#pragma once

#include "General/GameResources/IGameResourceIconHolder.h"
#include "General/Quests/IQuestIconHolder.h"
#include "tests/General/Support/EconomyTest.h"
#include "tests/Subsystem/UI/Support/UITest.h"

namespace Fernhollow {

/// The small economy with windows, and an icon for each of its resources.
class PricesTest : public WithUI<EconomyTest>, public IQuestIconHolder, public IGameResourceIconHolder {
protected:
    void Install(DiContainer& container) override;

private:
    Sprite* GetIconByResourceType(GameResourceType type) const override;
    bool TryGetIconByResourceType(GameResourceType type, Sprite*& sprite) const override;
    bool TryGetIconByQuestElement(const QuestElement* element, Sprite*& sprite) const override;
};

}  // namespace Fernhollow
