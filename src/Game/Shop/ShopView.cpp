/*
 * Builds a panel from each template and brings the panel of a requested bank group into view. The
 * panels are made on waking or by the first SetParam with usable arguments, whichever comes first,
 * and the factory binds each to its settings group. SetParam then finds the panel by type, scrolls
 * to it and highlights it.
 */
#include "Game/Shop/ShopView.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Core/Bank/Catalogue/BankSettings.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Shop/SectionFocus.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/MVVM/ViewModelContainer.h"
#include "Subsystem/ScrollFocus/ScrollRectFocusExtensions.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

ShopView::Factory::Factory(DiContainer& container, AssetsManager& assetsManager)
    : _container(container), _settings(assetsManager.RequireModuleSettings<BankSettings>()) {}

SceneObject& ShopView::Factory::Create(const SceneObject& original, const MultiEnum& type, SceneObject& parent) {
    SceneObject& panel = Instantiate(original, &parent, _container);
    auto* root = panel.GetComponent<ViewModelContainer>();
    // A template without a view model container has nothing to bind, so it is used as it stands.
    if (!root) return panel;
    const auto group =
        std::ranges::find_if(_settings.BankGroups, [&](const auto& each) { return each->GroupType == type; });
    if (group == _settings.BankGroups.end()) {
        // The panel is still returned, only without a model, so CreatePanels has an object to list
        // for this type too.
        Log::Error("Cant find settings for group {0}", type);
        return panel;
    }
    root->Init();
    root->SetModel(*group);
    return panel;
}

void ShopView::CreatePanels() {
    // Both WhenWoken and SetParam call this, and the check keeps the second call from adding every
    // panel again.
    if (!_groups.empty()) return;
    for (const auto& [type, original] : _templates)
        _groups.push_back({type, _factory->Create(*original, type, *_container)});
}

void ShopView::SetParam(const Value& param, bool needScroll) {
    const auto* args = param.As<Args>();
    if (!args) return;
    // Fills the list in case WhenWoken has not run yet, as the search below would otherwise find
    // nothing.
    CreatePanels();
    // When two templates share a type, the earlier one is the target.
    const auto panel = std::ranges::find(_groups, args->BankGroupType, &Panel::type);
    if (panel == _groups.end()) return Log::Error("Cant find bank group with type {0}", args->BankGroupType);
    // A screen that is only now arriving is in place before it is seen.
    if (needScroll || !_scroll->IsActiveAndEnabled()) {
        ScrollRectFocusExtensions::FocusOnItem(*_scroll, *panel->object);
    } else {
        SectionFocus::Glide(*_scroll, *panel->object);
    }
    SectionFocus::Highlight(*_focusHighlight, *panel->object);
}

DESCRIBE(ShopView::Args) {
    type.Field("BankGroupType", &ShopView::Args::BankGroupType);
}

DESCRIBE(ShopView::TypeTemplatePair) {
    type.Field("Type", &ShopView::TypeTemplatePair::Type).Field("Template", &ShopView::TypeTemplatePair::Template);
}

DESCRIBE(ShopView) {
    type.Field("_templates", &ShopView::_templates)
        .Field("_container", &ShopView::_container)
        .Field("_scroll", &ShopView::_scroll)
        .Field("_focusHighlight", &ShopView::_focusHighlight);
}

}  // namespace Fernhollow
