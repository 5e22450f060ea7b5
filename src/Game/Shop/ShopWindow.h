/*
 * Declares a scrolling window whose sections are looked up by ShopSectionType. A caller picks the
 * first section with an Args model given before Show, or calls FocusOnSection to move later.
 */
#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

namespace Engine {
class ScrollView;
}  // namespace Engine

class EnergyController;
class MergeItemShopController;

/// The market: board items, energy and crystals in one scrolling window.
class ShopWindow final : public UIWindow {
public:
    // A new section needs a value here, a name in the enum's description and an entry in
    // _sections.
    enum class ShopSectionType : int32_t { None = 0, Energy = 1, MergeItems = 2, HardCurrency = 3 };

    /// Opens the window at a section.
    class Args final : public BaseModel {
    public:
        Args() = default;
        explicit Args(ShopSectionType sectionType) : SectionType(sectionType) {}

        ShopSectionType SectionType = ShopSectionType::None;
    };

    void SetModel(IModel* model) override;
    void Show() override;
    void FocusOnSection(ShopSectionType sectionType, bool withAnimation);

private:
    friend Description<ShopWindow>;

    void WhenWoken() override;
    void HandleNoCurrency();

    Weak<ScrollView> _scroll;
    // A type with no entry, or with an empty one, makes FocusOnSection return without moving.
    OrderedMap<ShopSectionType, Weak<SceneObject>> _sections;
    Weak<TweenAnimator> _focusHighlight;
    Weak<TweenAnimator> _notEnoughHighlight;
    Weak<EnergyController> _energyController;
    Weak<MergeItemShopController> _mergeItemShopController;

    // Null when the window was not given Args, in which case Show makes no jump.
    Ref<Args> _model;
};

}  // namespace Fernhollow
