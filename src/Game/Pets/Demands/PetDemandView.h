/*
 * Declares a demand bar drawn with filled images, together with the pool that prepares its
 * instances for a parent object and a demand.
 */
#pragma once

#include "Engine/Scene/ComponentPool.h"
#include "Game/Pets/Demands/DemandBar.h"

namespace Fernhollow::Engine {
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A need as a filled bar with the need's own icon.
class PetDemandView final : public DemandBar {
public:
    struct Pool final : ComponentPool<PetDemandView, SceneObject&, PetDemand&> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, PetDemand& demand, PetDemandView& view) override;
    };

    // Extends the base version, which subscribes to the demand and draws its progress, by also
    // setting the demand's icon.
    void Reinitialize(PetDemand& demandData) override;

private:
    friend Description<PetDemandView>;

    float ShownProgress() const override;
    void ShowProgress(float value) override;
    void ShowLevel(const PetDemand& demand) override;
    Tween TweenLevel(const PetDemand& demand, float duration) override;

    Weak<Image> progressBack;
    Weak<Image> progress;
    Weak<Image> demandIcon;
};

}  // namespace Fernhollow
