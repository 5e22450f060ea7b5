#pragma once

#include "Subsystem/FX/Previews/SpawnTest.h"

namespace Fernhollow {
namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

class FXManager;

/// Flies a fixed set of images from one anchor to another with the resource profiles, over and over.
class FXResourceCollect final : public CollectTest {
public:
    void Construct(FXManager& fxManager);

    /// Starts the flights.
    void SetParams(SceneObject& spawnTransform, SceneObject& targetTransform, Sprite* icon);

    std::vector<Weak<Image>> spawnedImages;

private:
    void WhenStarted() override {}

    Routine _flights;
};

}  // namespace Fernhollow
