#include "Engine/Services/Store/PurchasePrompt.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow::Engine {

Task<bool> PurchasePrompt::Ask(const Product& product) {
    _title->SetText(product.metadata.localizedTitle);
    _price->SetText(product.metadata.localizedPriceString);
    _confirm->OnClick.Add(this, [this] { Answer(true); });
    _cancel->OnClick.Add(this, [this] { Answer(false); });
    return _answer.emplace().GetTask();
}

void PurchasePrompt::Answer(bool agreed) {
    GetObject().Destroy();
    _answer->SetResult(agreed);
}

DESCRIBE(PurchasePrompt) {
    type.Field("title", &PurchasePrompt::_title)
        .Field("price", &PurchasePrompt::_price)
        .Field("confirm", &PurchasePrompt::_confirm)
        .Field("cancel", &PurchasePrompt::_cancel);
}

}  // namespace Fernhollow::Engine
