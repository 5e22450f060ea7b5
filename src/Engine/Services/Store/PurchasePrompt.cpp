/*
 * Runs the purchase sheet from question to answer. `Ask` fills in the labels, hooks up both
 * buttons, starts the opening slide and returns a task; a tap goes through `Answer`, which starts
 * the closing slide and completes that task. Both slides share `Slide`, whose closing run ends by
 * destroying the object.
 */
#include "Engine/Services/Store/PurchasePrompt.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow::Engine {
namespace {

constexpr float SlideSeconds = 0.25f;

}  // namespace

Task<bool> PurchasePrompt::Ask(const Product& product) {
    _title->SetText(product.metadata.localizedTitle);
    _price->SetText(product.metadata.localizedPriceString);
    _confirm->OnClick.Add(this, [this] { Answer(true); });
    _cancel->OnClick.Add(this, [this] { Answer(false); });

    // The layout's own position and alpha are the goal of the slide, so they are read before being
    // overwritten. A sheet 600 high resting at 0 starts at -600.
    const float restingY = _sheet->AnchoredPosition().y;
    const float shadeAlpha = _shade->Alpha();
    _sheet->SetAnchoredPosition({_sheet->AnchoredPosition().x, restingY - _sheet->Size().y});
    _shade->SetAlpha(0);
    Slide(shadeAlpha, restingY, Ease::OutCubic);
    return _answer.emplace().GetTask();
}

void PurchasePrompt::Answer(bool agreed) {
    // The game takes taps again at once, while the sheet is still on its way down.
    GetObject().GetComponent<Canvas>()->SetRaycasts(false);
    // Measured from where the sheet is now: stopped at -200 with a height of 600, it goes to -800.
    Slide(0, _sheet->AnchoredPosition().y - _sheet->Size().y, Ease::InCubic);
    _answer->SetResult(agreed);
}

void PurchasePrompt::Slide(float shadeAlpha, float sheetY, Ease ease) {
    // An answer given while the sheet still rises turns it back from where it is.
    KillTweens(*_shade);
    KillTweens(*_sheet);
    TweenAlpha(*_shade, shadeAlpha, SlideSeconds);
    const Tween slide = TweenAnchoredAxis(*_sheet, 1, sheetY, SlideSeconds).SetEase(ease);
    // Zero alpha marks the closing slide, so the shade's resting alpha has to be above 0.
    if (shadeAlpha == 0) slide.OnComplete(this, [this] { GetObject().Destroy(); });
}

DESCRIBE(PurchasePrompt) {
    type.Field("title", &PurchasePrompt::_title)
        .Field("price", &PurchasePrompt::_price)
        .Field("confirm", &PurchasePrompt::_confirm)
        .Field("cancel", &PurchasePrompt::_cancel)
        .Field("sheet", &PurchasePrompt::_sheet)
        .Field("shade", &PurchasePrompt::_shade);
}

}  // namespace Fernhollow::Engine
