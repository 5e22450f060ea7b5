#pragma once

#include "Engine/Render/RenderModifier.h"

namespace Fernhollow::Engine {

/// Fades, disables, or lets taps through an object and everything below it.
class CanvasGroup final : public RenderModifier {
public:
    /// False when a group on or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { Change(_alpha, Clamp01(alpha)); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { Change(_interactable, interactable); }
    /// Whether the graphics can be hit, however faded they are.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { Change(_blocksRaycasts, blocks); }

    void Modify(RenderState& state) const override;

private:
    friend Description<CanvasGroup>;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Fernhollow::Engine
