/*
 * Plays the burst that matches a number of items, and stops both animators and all the bursts when
 * the component is disabled, so none of them is left running on a hidden place.
 */
#include "Game/Pets/Wishes/PetQuestViewSettings.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void PetQuestViewSettings::PlayBurst(int itemCount) const {
    // Items count from one and the array from zero: 2 items play index 1, while 0 or 4 items give
    // -1 or 3 and play nothing.
    if (!HasIndex(Bursts(), itemCount - 1)) return;
    ParticleSystem* burst = Bursts()[itemCount - 1];
    burst->Stop();
    burst->Play();
}

void PetQuestViewSettings::WhenDisabled() {
    ReadyToCompleteAnimator->Stop();
    CompleteAnimator->Stop();
    for (ParticleSystem* burst : Bursts()) burst->Stop();
}

DESCRIBE(PetQuestViewSettings) {
    using Settings = PetQuestViewSettings;
    type.Field("CompleteQuestButton", &Settings::CompleteQuestButton)
        .Field("Vfx_1_item", &Settings::Vfx_1_item)
        .Field("Vfx_2_items", &Settings::Vfx_2_items)
        .Field("Vfx_3_items", &Settings::Vfx_3_items)
        .Field("ReadyToCompleteAnimator", &Settings::ReadyToCompleteAnimator)
        .Field("CompleteAnimator", &Settings::CompleteAnimator);
}

}  // namespace Fernhollow
