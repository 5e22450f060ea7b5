/*
 * Hands a message to the registered widget and counts as busy until the widget calls back.
 */
#include "Subsystem/Popup/PopUpManager.h"

#include <stdexcept>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void PopUpManager::CreateMessage(const std::string& term, Vec2 worldPos) {
    if (!_view) throw std::logic_error("Missing member: IMessageWidget");
    if (_isPlaying) return;

    // Set before Show, so a widget that finishes within the call leaves the flag cleared.
    _isPlaying = true;
    // The weak pointer lets the callback outlive the manager.
    const auto finish = [manager = Weak<PopUpManager>(this)] {
        if (manager) manager->_isPlaying = false;
    };
    _view->Show(term, _settings.msgLifetime, finish, worldPos);
}

DESCRIBE(PopUpSettings) {
    type.Field("messageTemplate", &PopUpSettings::messageTemplate).Field("msgLifetime", &PopUpSettings::msgLifetime);
}

DESCRIBE(PopUpManager) {}

}  // namespace Fernhollow
