/*
 * Waits until there are slots, then binds the debug list to a model that reads them straight from
 * the manager.
 */
#include "Submodule/DebugWindow.Slots/SlotsTab.h"

#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DebugSlotsViewModel::DebugSlotsViewModel(SlotsManager& manager) : _manager(manager) {}

// Returns the manager's own list and not a copy, so a later read sees its current content.
const std::vector<Ref<Slot>>& DebugSlotsViewModel::AllSlots() const {
    return _manager->AllSlots();
}

void SlotsTab::Construct(SlotsManager& manager, WindowDebug& debugWindow) {
    _manager = manager;
    _debugWindow = debugWindow;
}

void SlotsTab::WhenStarted() {
    BaseDebugTab::WhenStarted();
    ShowWhenLoaded();
}

Task<> SlotsTab::ShowWhenLoaded() {
    // The condition is an empty list, so without slots the tab keeps waiting.
    co_await ShowLoadingUntil(_debugWindow->CreateLabel(GetObject()), [this] { return !_manager->AllSlots().empty(); });
    Model = New<DebugSlotsViewModel>(*_manager);
    Container->Init();
    Container->SetModel(Model);
}

DESCRIBE(DebugSlotsViewModel) {
    type.Property("AllSlots", &DebugSlotsViewModel::AllSlots);
}

DESCRIBE(SlotsTab) {
    type.Field("Container", &SlotsTab::Container);
}

}  // namespace Fernhollow
