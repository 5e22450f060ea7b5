/*
 * Keeps a list of owners and holds an object active while that list has entries.
 */
#include "Subsystem/UI/UIBlocker.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void UIBlocker::AddBlocker(const Object& owner) {
    _blockers.emplace_back(owner);
    SetBlocking(true);
}

void UIBlocker::RemoveBlocker(const Object& owner) {
    // An owner listed twice loses one entry per call, so blocking ends only with the last. An
    // unknown owner raises no event.
    if (RemoveFirst(_blockers, &owner) && _blockers.empty()) SetBlocking(false);
}

void UIBlocker::SetBlocking(bool blocking) {
    (_go ? *_go : GetObject()).SetActive(blocking);
    OnActiveChange(blocking);
}

DESCRIBE(UIBlocker) {
    type.Field("_go", &UIBlocker::_go);
}

}  // namespace Fernhollow
