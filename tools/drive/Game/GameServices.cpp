/*
 * Finds the container that services are resolved from, trying the scene roots from last to first
 * so that a later context hides an earlier one.
 */
#include "tools/drive/Game/GameServices.h"

#include <ranges>

#include "Engine/Scene/SceneContext.h"
#include "Engine/Scene/Scenes.h"
#include "tools/drive/Errors.h"

namespace Fernhollow::Drive {

DiContainer& GameContainer() {
    for (const auto& scene : Scenes::Current().Roots() | std::views::reverse) {
        if (const auto* context = scene->GetComponent<SceneContext>()) return context->Container();
    }
    throw CommandError("The game is not running");
}

}  // namespace Fernhollow::Drive
