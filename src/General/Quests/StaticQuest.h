#pragma once

#include "Architecture/Patterns/MultitonAssets.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

/// A quest written by a designer. Its ID is the asset's name.
class StaticQuest final : public MultitonAssetsByName<StaticQuest> {
public:
    Ref<Quest> quest = New<Quest>();

    void WhenLoaded() override { quest->ID = AssetName; }
};

}  // namespace Fernhollow
