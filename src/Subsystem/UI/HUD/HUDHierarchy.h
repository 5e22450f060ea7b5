#pragma once

#include <functional>
#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/UI/HUD/HUDType.h"

namespace Fernhollow {

class HUDGroup;
class HUDManager;

/// The scene's side of `HUDManager`: all groups of the HUD, and who restricts them.
class HUDHierarchy final : public Component {
public:
    void Construct(HUDManager& hudManager);
    void Init();

    /// Calls back once, after the last group; with no groups, never.
    void SetState(HUDType state, const std::function<void()>& callback);
    void LockInteractiveBy(const Object& owner, HUDType mask);
    void FreeInteractionBy(const Object& owner);

    std::vector<Weak<HUDGroup>> groups;
    OrderedMap<Ref<const Object>, HUDType> lockInteractionBy;

private:
    /// Any earlier, the contents would lack their services and the animators would wake in mid-play.
    void WhenStarted() override { Init(); }
    void RefreshInteraction();
};

}  // namespace Fernhollow
