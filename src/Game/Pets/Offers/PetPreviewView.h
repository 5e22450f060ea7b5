/*
 * Declares the card of one offer with its pool and callbacks. The pool places and fills a view
 * when it is spawned and empties it when it is despawned; in between, clicks reach the owner
 * through the callbacks.
 */
#pragma once

#include <functional>

#include "Engine/Scene/ComponentPool.h"
#include "Submodule/PetsGenerator/PetGenerator.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class PriceIconLabel;

/// The card of a pet that can be adopted.
class PetPreviewView final : public Component {
public:
    struct Callbacks {
        // Takes the offer by value, so the receiver's copy survives even if the card is cleaned up
        // during the call.
        std::function<void(GeneratedPetData)> Buy;
        std::function<void(std::string petID)> Click;
    };

    struct Pool final : ComponentPool<PetPreviewView, SceneObject&, const GeneratedPetData&, SceneObject*, Callbacks> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, const GeneratedPetData& offer, SceneObject* preview, Callbacks callbacks,
                          PetPreviewView& view) override;
        void OnDespawned(PetPreviewView& view) override { view.Cleanup(); }
    };

    void Reinitialize(const GeneratedPetData& offer, SceneObject* preview, Callbacks callbacks);
    void Cleanup();

    // Both callbacks have to be set, since calling an empty std::function throws.
    void OnBuyClick() { _callbacks.Buy(_data); }
    void OnPetClick() { _callbacks.Click(_data.PetID); }

private:
    friend Description<PetPreviewView>;

    void WhenWoken() override;

    Weak<SceneObject> _previewRoot;
    Weak<Button> _petButton;
    Weak<Button> _freeButton;
    Weak<Button> _buyButton;
    Weak<PriceIconLabel> _priceLbl;

    // A copy, so the card does not depend on the list that the offer came from.
    GeneratedPetData _data;
    Callbacks _callbacks;
    Weak<SceneObject> _previewInstance;
};

}  // namespace Fernhollow
