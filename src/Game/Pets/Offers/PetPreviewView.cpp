/*
 * Fills a pooled card with one offer and empties it again. The pool sets the parent and passes the
 * rest to Reinitialize, button clicks go to the stored callbacks, and Cleanup runs on despawning.
 */
#include "Game/Pets/Offers/PetPreviewView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/ResourcesUI/Prices/PriceIconLabel.h"

namespace Fernhollow {

void PetPreviewView::Pool::Reinitialize(SceneObject& parent, const GeneratedPetData& offer, SceneObject* preview,
                                        Callbacks callbacks, PetPreviewView& view) {
    view.GetObject().SetParent(&parent, false);
    view.Reinitialize(offer, preview, std::move(callbacks));
}

void PetPreviewView::WhenWoken() {
    // The free and the paid button share a handler, since only one is active at a time.
    // Subscribing here and not in Reinitialize keeps reuse from adding handlers.
    _freeButton->OnClick.Add(this, &PetPreviewView::OnBuyClick);
    _buyButton->OnClick.Add(this, &PetPreviewView::OnBuyClick);
    _petButton->OnClick.Add(this, &PetPreviewView::OnPetClick);
}

void PetPreviewView::Reinitialize(const GeneratedPetData& offer, SceneObject* preview, Callbacks callbacks) {
    _data = offer;
    _callbacks = std::move(callbacks);
    // An amount of 0 shows the free button and leaves the price label alone; an amount of 1 shows
    // the buy button with its price.
    const bool free = offer.Price->amount <= 0;
    _freeButton->GetObject().SetActive(free);
    _buyButton->GetObject().SetActive(!free);
    if (!free) _priceLbl->Set(*offer.Price);
    if (preview) _previewInstance = Instantiate(*preview, _previewRoot);
}

void PetPreviewView::Cleanup() {
    _data = {};
    // The card is reused but its preview belongs to one offer, so it is destroyed before the next
    // is added under the same root.
    if (_previewInstance) _previewInstance->DestroyNow();
}

DESCRIBE(PetPreviewView) {
    type.Field("_previewRoot", &PetPreviewView::_previewRoot)
        .Field("_petButton", &PetPreviewView::_petButton)
        .Field("_freeButton", &PetPreviewView::_freeButton)
        .Field("_buyButton", &PetPreviewView::_buyButton)
        .Field("_priceLbl", &PetPreviewView::_priceLbl);
}

}  // namespace Fernhollow
