#pragma once

#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/UI/IUIBlocker.h"

namespace Fernhollow {

/// The invisible sheet in front of the whole interface.
class UIBlocker final : public Component, public IUIBlocker {
public:
    void AddBlocker(const Object& owner) override;
    /// Harmless for an owner that holds nothing.
    void RemoveBlocker(const Object& owner) override;
    bool HasBlockers() const { return !_blockers.empty(); }
    const std::vector<Ref<const Object>>& Blockers() const { return _blockers; }

    /// True on every add, false when the last owner goes.
    Event<bool> OnActiveChange;

private:
    friend Description<UIBlocker>;

    void WhenStarted() override { SetBlocking(false); }
    void SetBlocking(bool blocking);

    /// The component's own object unless set.
    Weak<SceneObject> _go;
    std::vector<Ref<const Object>> _blockers;
};

}  // namespace Fernhollow
