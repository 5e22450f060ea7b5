/*
 * Fills a label with the pace at which energy regenerates, read from the resource itself each time
 * the component is enabled.
 */
#include "Game/Shop/Energy/EnergyRateText.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"
#include "Engine/Text/Label.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "Subsystem/Localize/LocalizationExtensions.h"

namespace Fernhollow {

void EnergyRateText::WhenEnabled() {
    // A label set in the description wins; otherwise the one found is kept for later enables.
    if (!_label) _label = GetObject().GetComponent<Label>();
    const auto* energy = Cast<RegeneratedResource>(_resources->GetResource(GameResourceType::Energy));
    if (!energy) return Log::Error("Energy is not a resource that comes back, so {0} cannot say how fast", _term.Key);
    // Whole seconds are enough here: a time of 89.6 is shown as 90.
    _label->SetText(GetLocalizedFormat(_term.Key, energy->regenerationCount, RoundToInt(energy->regenerationTime)));
}

DESCRIBE(EnergyRateText) {
    type.Field("_term", &EnergyRateText::_term).Field("_label", &EnergyRateText::_label);
}

}  // namespace Fernhollow
