#pragma once

#include <functional>
#include <vector>

#include "Engine/Object/Ref.h"
#include "Subsystem/UI/HUD/HUDType.h"

namespace Fernhollow {

class HUDElement;
class HUDHierarchy;

/// Decides which elements of the HUD are on screen: a gameplay screen sets its state, and each window pushes its own
/// over that. A callback comes when the elements have finished moving.
class HUDManager final : public virtual Object {
public:
    using Callback = std::function<void()>;

    void Init(HUDHierarchy& hierarchy);

    /// Forgets all pushed states.
    void SetState(HUDType state, const Callback& callback = nullptr);
    void PushState(HUDType state, const Callback& callback = nullptr);
    /// With nothing pushed it does nothing, and does not call back.
    void PopState(const Callback& callback = nullptr);

    /// Only the elements that every owner's mask includes can be tapped.
    void LockInteractiveBy(const Object& owner, HUDType mask);
    void FreeInteractiveBy(const Object& owner);

    /// The first element with exactly this key, or null.
    HUDElement* GetHUDElementOfType(HUDType type) const;

    HUDType CurrentHudState = HUDType::None;
    /// For callers to keep a state in; the HUD does not read it.
    HUDType BaseHudState = HUDType::None;

private:
    void Apply(HUDType state, const Callback& callback);

    std::vector<HUDType> _states;
    Weak<HUDHierarchy> _hierarchy;
};

}  // namespace Fernhollow
