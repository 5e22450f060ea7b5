#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class EntityModel;
class GameResourcesManager;
class LocalizedText;
class MergeChainControllerBase;

/// Fills the head of the chain window, and hands the item to the sections that its kind of chain calls for.
class MergeInfoWindowController final : public Component {
public:
    void Construct(GameResourcesManager& resourcesManager);

    /// Takes a board item or an item model. Anything without a chain leaves the window as it is.
    void SetData(IModel* item);

private:
    friend Description<MergeInfoWindowController>;

    /// What each section is given; null hides it.
    struct Sections {
        IModel* chain = nullptr;
        IModel* source = nullptr;
        IModel* generator = nullptr;
        IModel* container = nullptr;
        IModel* resource = nullptr;
        IModel* booster = nullptr;
    };

    void Show(const EntityModel& model, const Sections& sections);

    Weak<GameResourcesManager> _resourcesManager;
    Weak<LocalizedText> _caption;
    Weak<Label> _level;
    Weak<Image> _icon;
    Weak<LocalizedText> _description;
    Weak<MergeChainControllerBase> _defaultController;
    Weak<MergeChainControllerBase> _srcController;
    Weak<MergeChainControllerBase> _generatorController;
    /// Where chests go. A window without one shows them as generators.
    Weak<MergeChainControllerBase> _containerController;
    Weak<MergeChainControllerBase> _resourceController;
    Weak<MergeChainControllerBase> _boosterChainController;
};

}  // namespace Fernhollow
