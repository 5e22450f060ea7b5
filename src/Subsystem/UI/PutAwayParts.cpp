#include "Subsystem/UI/PutAwayParts.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void PutAwayParts::PutAway(SceneObject* part) {
    // A part that was put away before is already inactive, so it is not listed twice.
    if (!part || !part->ActiveSelf()) return;
    part->SetActive(false);
    _parts.emplace_back(part);
}

void PutAwayParts::BringBack() {
    // The list is emptied before the parts are switched on, so anything put away during the loop
    // waits for the next call.
    for (const auto& part : std::exchange(_parts, {})) {
        if (part) part->SetActive(true);
    }
}

}  // namespace Fernhollow
