/*
 * Spreads HUD states and interaction locks over all groups of the scene. Construct registers it
 * with the manager, whose calls then arrive here.
 */
#include "Subsystem/UI/HUD/HUDHierarchy.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/UI/HUD/CountdownCallback.h"
#include "Subsystem/UI/HUD/HUDGroup.h"
#include "Subsystem/UI/HUD/HUDManager.h"

namespace Fernhollow {

void HUDHierarchy::Construct(HUDManager& hudManager) {
    hudManager.Init(*this);
}

void HUDHierarchy::Init() {
    for (const auto& group : groups) group->Init();
}

void HUDHierarchy::SetState(HUDType state, const std::function<void()>& callback) {
    // With three groups the count starts at 2. The first two groups to finish find 2 and 1 and
    // pass silently, and the third finds 0 and calls back.
    const auto countdown = New<CountdownCallback>(CountOf(groups) - 1, callback);
    for (const auto& group : groups) group->SetState(state, [countdown] { countdown->Call(); });
}

void HUDHierarchy::LockInteractiveBy(const Object& owner, HUDType mask) {
    // There is one mask per owner, so a second lock by the same owner replaces its first, and a
    // single free lifts it.
    lockInteractionBy[owner] = mask;
    RefreshInteraction();
}

void HUDHierarchy::FreeInteractionBy(const Object& owner) {
    lockInteractionBy.Remove(owner);
    RefreshInteraction();
}

void HUDHierarchy::RefreshInteraction() {
    HUDType allowed = HUDType::Everything;
    // Masks of Top | BotMap (320) and BotMap | BotMerge (768) leave only BotMap (256). Without
    // locks Everything remains, and each element can be used.
    for (const auto& [owner, mask] : lockInteractionBy) allowed = allowed & mask;
    for (const auto& group : groups) group->SetInteractive(allowed);
}

DESCRIBE(HUDHierarchy) {
    type.Field("groups", &HUDHierarchy::groups);
}

}  // namespace Fernhollow
