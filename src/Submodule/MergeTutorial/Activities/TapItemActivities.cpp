/*
 * Each activity here picks one item, from its settings or as the first claimable one with a given
 * behaviour, and hands it to AskForTaps, which sets up the tap count, holds and focuses the item
 * and shows the overlay.
 */
#include "Submodule/MergeTutorial/Activities/TapItemActivities.h"

#include "Core/Merge/Items/EnergyContainerBehaviour.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeTutorial/ClaimableItems.h"

namespace Fernhollow {

void TapItemActivity::AskForTaps(Item* item, int count, SceneObject* hole) {
    if (!item) return InvokeComplete();
    CompleteAfterTaps(*item, count);
    Hold(*item);
    FocusItem(*item, _selection, _drag);
    // The two targets differ only when a hole is given; otherwise the item's view serves as both.
    _overlay->ShowStaticAndDynamicTargets(*this, hole ? *hole : ViewOf(*item), ViewOf(*item));
}

void ClickOnGeneratorActivity::Start() {
    const auto settings = GetSettings<ClickOnGeneratorActivitySettings>();
    const UISingleTargetSettings* holeSettings = settings->SingleTarget();
    const IUITarget* hole = holeSettings ? _targets.GetTarget(holeSettings->Target) : nullptr;
    // Settings without a target are fine and leave the hole on the item; a target that is named
    // but not found fails the step.
    if (holeSettings && (!hole || !_overlay)) return Fail("Cant find target in ");

    Item* generator = Find(settings->itemGenerator);
    // A missing item is a failure here, so the quiet completion in AskForTaps is left to the
    // energy activities.
    if (!generator || !_overlay) return Fail("Cant find item in ");
    AskForTaps(generator, settings->tapCount, hole ? &hole->GOTarget() : nullptr);
}

void ClickOnEnergyContainerActivity::Start() {
    AskForTaps(FindClaimableWith<EnergyContainerBehaviour>(_mergeCore), 1);
}

void TargetEnergyCollectActivity::Start() {
    // Must stay without captures, since FindClaimableWith takes its test as a plain function
    // pointer.
    const auto isEnergy = [](const MergeItemCollectableBehaviour& collectable) {
        return collectable.settings->type == GameResourceType::Energy;
    };
    AskForTaps(FindClaimableWith<MergeItemCollectableBehaviour>(_mergeCore, isEnergy), 1);
}

DESCRIBE(ClickOnGeneratorActivity) {}
DESCRIBE(ClickOnGeneratorActivitySettings) {
    type.Field("itemGenerator", &ClickOnGeneratorActivitySettings::itemGenerator)
        .Field("tapCount", &ClickOnGeneratorActivitySettings::tapCount);
}

DESCRIBE(ClickOnEnergyContainerActivity) {}
DESCRIBE(ClickOnEnergyContainerActivitySettings) {}
DESCRIBE(TargetEnergyCollectActivity) {}
DESCRIBE(TargetEnergyCollectActivitySettings) {}

}  // namespace Fernhollow
