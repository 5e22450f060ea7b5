/*
 * Declares the debug tab for slots and a thin model that gives its list access to the manager's
 * slots.
 */
#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Subsystem/DebugWindow/WindowDebug.h"
#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

class Slot;
class SlotsManager;

class DebugSlotsViewModel final : public BaseModel {
public:
    explicit DebugSlotsViewModel(SlotsManager& manager);

    const std::vector<Ref<Slot>>& AllSlots() const;

private:
    // The model keeps no slots of its own, so it depends on the manager for as long as it is read.
    Weak<SlotsManager> _manager;
};

/// Lists the player's rooms, to unlock them and set their levels.
class SlotsTab final : public BaseDebugTab {
public:
    void Construct(SlotsManager& manager, WindowDebug& debugWindow);

    std::string Name() const override { return "Slots"; }

    Weak<ViewModelContainer> Container;
    // Null until ShowWhenLoaded has seen the first slots.
    Ref<DebugSlotsViewModel> Model;

private:
    void WhenStarted() override;
    void WhenDestroyed() override { Container->Dispose(); }
    Task<> ShowWhenLoaded();

    Weak<WindowDebug> _debugWindow;
    Weak<SlotsManager> _manager;
};

}  // namespace Fernhollow
