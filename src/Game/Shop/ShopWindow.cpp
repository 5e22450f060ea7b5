/*
 * Shows the market at its starting position or at the section that its model names, and moves to
 * the hard currency section when either controller reports too little currency. The model has to
 * be set before Show, which reads it once. Later moves go through FocusOnSection.
 */
#include "Game/Shop/ShopWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Shop/Energy/EnergyController.h"
#include "Game/Shop/Items/MergeItemShopController.h"
#include "Game/Shop/SectionFocus.h"
#include "Subsystem/ScrollFocus/ScrollRectFocusExtensions.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void ShopWindow::WhenWoken() {
    _energyController->OnNotEnoughtCurrency.Add(this, &ShopWindow::HandleNoCurrency);
    _mergeItemShopController->OnNotEnoughtCurrency.Add(this, &ShopWindow::HandleNoCurrency);
}

void ShopWindow::SetModel(IModel* model) {
    UIWindow::SetModel(model);
    // A model of another type is stored as null, which also clears the section asked for by an
    // earlier model.
    _model = Cast<Args>(model);
}

void ShopWindow::Show() {
    UIWindow::Show();
    // Gives each showing the same starting position, since the jump below does nothing when there
    // is no model or its section is not in the map.
    _scroll->SetNormalizedPosition(Axis::Vertical, 1);
    if (_model) FocusOnSection(_model->SectionType, false);
}

void ShopWindow::FocusOnSection(ShopSectionType sectionType, bool withAnimation) {
    SceneObject* section = _sections.ValueOr(sectionType);
    if (!section) return;
    // The jump without animation skips the highlight as well, so opening at a section does not
    // draw extra attention to it.
    if (!withAnimation) return ScrollRectFocusExtensions::FocusOnItem(*_scroll, *section);
    SectionFocus::Glide(*_scroll, *section);
    SectionFocus::Highlight(*_focusHighlight, *section);
}

void ShopWindow::HandleNoCurrency() {
    FocusOnSection(ShopSectionType::HardCurrency, true);
    _notEnoughHighlight->Play();
}

DESCRIBE(ShopWindow::ShopSectionType) {
    using enum ShopWindow::ShopSectionType;
    type.Value("None", None)
        .Value("Energy", Energy)
        .Value("MergeItems", MergeItems)
        .Value("HardCurrency", HardCurrency);
}

DESCRIBE(ShopWindow::Args, "Fernhollow.Bramblepaw.ShopWindow+Args") {
    type.Field("SectionType", &ShopWindow::Args::SectionType);
}

DESCRIBE(ShopWindow) {
    type.Field("_scroll", &ShopWindow::_scroll)
        .Field("_sections", &ShopWindow::_sections)
        .Field("_focusHighlight", &ShopWindow::_focusHighlight)
        .Field("_notEnoughHighlight", &ShopWindow::_notEnoughHighlight)
        .Field("_energyController", &ShopWindow::_energyController)
        .Field("_mergeItemShopController", &ShopWindow::_mergeItemShopController);
}

}  // namespace Fernhollow
