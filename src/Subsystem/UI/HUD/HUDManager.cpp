/*
 * Keeps the current HUD state and a stack of those beneath it, and passes each change to the
 * scene's hierarchy through Apply. While there is no hierarchy, states are still recorded, but
 * nothing moves, no callback comes and interaction locks are dropped.
 */
#include "Subsystem/UI/HUD/HUDManager.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/UI/HUD/HUDGroup.h"
#include "Subsystem/UI/HUD/HUDHierarchy.h"

namespace Fernhollow {

void HUDManager::Init(HUDHierarchy& hierarchy) {
    _hierarchy = hierarchy;
}

void HUDManager::SetState(HUDType state, const Callback& callback) {
    _states.clear();
    Apply(state, callback);
}

void HUDManager::PushState(HUDType state, const Callback& callback) {
    // The state being covered is saved, not the new one. After SetState(AllBasic), pushing TopShop
    // and then None leaves AllBasic and TopShop on the stack, and two pops apply TopShop and then
    // AllBasic.
    _states.push_back(CurrentHudState);
    Apply(state, callback);
}

void HUDManager::PopState(const Callback& callback) {
    if (_states.empty()) return;
    const HUDType state = _states.back();
    _states.pop_back();
    Apply(state, callback);
}

void HUDManager::Apply(HUDType state, const Callback& callback) {
    CurrentHudState = state;
    if (_hierarchy) _hierarchy->SetState(state, callback);
}

void HUDManager::LockInteractiveBy(const Object& owner, HUDType mask) {
    if (_hierarchy) _hierarchy->LockInteractiveBy(owner, mask);
}

void HUDManager::FreeInteractiveBy(const Object& owner) {
    if (_hierarchy) _hierarchy->FreeInteractionBy(owner);
}

HUDElement* HUDManager::GetHUDElementOfType(HUDType type) const {
    if (!_hierarchy) return nullptr;
    for (const auto& group : _hierarchy->groups) {
        // The key is looked up as a whole and not bit by bit, so AllBasic finds only an element
        // filed under that very combination, and not the one under Top.
        if (const auto* element = group->elements.Find(type)) return *element;
    }
    return nullptr;
}

DESCRIBE(HUDManager) {}

}  // namespace Fernhollow
