/*
 * Turns an offer into a save record and back, and names the saved fields. The item is kept by
 * asset name and looked up again when loading.
 */
#include "Game/BankOffers/DailyDeals/DailyDealsOffer.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DailyDealsOfferSave DailyDealsOfferSave::Save(const DailyDealsOffer& offer) {
    // The values follow the order of the struct's fields, so the two must change together.
    return {offer.ViewIdx,  offer.Key,  offer.SlotID,       offer.Item->AssetName,
            offer.MaxCount, offer.Left, offer.Price->Save()};
}

Ref<DailyDealsOffer> DailyDealsOfferSave::Load(const DailyDealsOfferSave& save) {
    const auto offer = New<DailyDealsOffer>();
    offer->ViewIdx = save.ViewIdx;
    offer->Key = save.Key;
    offer->SlotID = save.SlotID;
    offer->Item = EntityModel::ByName().ValueOr(save.ItemID);
    // A negative count becomes 0, which `TryRestoreOffers` treats as sold out.
    offer->Left = std::max(save.Left, 0);
    offer->MaxCount = save.MaxCount;
    if (Cast<ResourceQuestElementSave>(save.Price))
        offer->Price = Cast<ResourceQuestElement>(save.Price->LoadToInstance());
    // A price of another kind is never assigned, so it gives null just as an unknown item does.
    return offer->Item && offer->Price ? offer.Get() : nullptr;
}

DESCRIBE(DailyDealsOfferSave) {
    using Save = DailyDealsOfferSave;
    type.Field("ViewIdx", &Save::ViewIdx)
        .Field("Key", &Save::Key)
        .Field("SlotID", &Save::SlotID)
        .Field("ItemID", &Save::ItemID)
        .Field("MaxCount", &Save::MaxCount)
        .Field("Left", &Save::Left)
        .Field("Price", &Save::Price);
}

DESCRIBE(DailyDealsSaveData, "DailyDealsSaveData") {
    type.Field("Offers", &DailyDealsSaveData::Offers).Field("TimerSave", &DailyDealsSaveData::TimerSave);
}

}  // namespace Fernhollow
