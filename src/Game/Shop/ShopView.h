#pragma once

#include <vector>

#include "Subsystem/Game/ScreenView.h"

namespace Fernhollow {

namespace Engine {
class DiContainer;
class ScrollView;
}  // namespace Engine

class AssetsManager;
class BankSettings;
class TweenAnimator;

/// The shop screen: a panel for each type of bank group.
class ShopView final : public ScreenView {
public:
    /// What the screen may be opened with.
    struct Args {
        /// The panel to scroll to.
        MultiEnum BankGroupType;
    };

    struct TypeTemplatePair {
        MultiEnum Type;
        Ref<SceneObject> Template;
    };

    /// Makes a panel, bound to the first group of its type.
    class Factory final : public virtual Object {
    public:
        Factory(DiContainer& container, AssetsManager& assetsManager);

        SceneObject& Create(const SceneObject& original, const MultiEnum& type, SceneObject& parent);

    private:
        Weak<DiContainer> _container;
        const BankSettings& _settings;
    };

    void Construct(Factory& factory) { _factory = factory; }

    void SetParam(const Value& param, bool needScroll) override;

private:
    friend Description<ShopView>;

    struct Panel {
        MultiEnum type;
        Weak<SceneObject> object;
    };

    void WhenWoken() override { CreatePanels(); }
    void CreatePanels();

    std::vector<TypeTemplatePair> _templates;
    Weak<SceneObject> _container;
    Weak<ScrollView> _scroll;
    Weak<TweenAnimator> _focusHighlight;

    Weak<Factory> _factory;
    std::vector<Panel> _groups;
};

}  // namespace Fernhollow
