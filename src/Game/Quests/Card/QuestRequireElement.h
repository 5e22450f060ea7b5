#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class Button;
class Image;
}  // namespace Engine
class MergeItemQuestElement;
class MergeItemsShopManager;
class SpriteSwitcher;
class UIManager;

/// One unit of a required item: whether the board holds it, and whether the shop sells it. A tap shows its chain.
class QuestRequireElement : public Component {
public:
    void Construct(UIManager& uiManager, MergeItemsShopManager& itemsShopManager);

    /// The index counts the element's units from 0: with two of three on the board, the first two are done.
    void Reinitialize(MergeItemQuestElement& element, int index);
    void Cleanup();
    /// 0 is the look of a missing unit, and 1 that of a done one.
    void SwitchTo(int index);

    /// Shown on a done unit; a template may leave it out.
    Weak<SceneObject> ReadySign;
    Weak<SceneObject> ShopSign;

private:
    friend Description<QuestRequireElement>;

    void WhenWoken() override;
    void WhenDestroyed() override { Cleanup(); }

    void HandleRequirementUpdate();
    void HandleShopUpdate();
    void HandleInfoButtonClick();

    std::vector<Weak<Button>> _infoButtons;
    Weak<Image> _entityIcon;
    Weak<SpriteSwitcher> _spriteSwitcher;

    Weak<UIManager> _uiManager;
    Weak<MergeItemsShopManager> _itemsShopManager;
    Ref<MergeItemQuestElement> _requireElement;
    int _index = 0;
};

}  // namespace Fernhollow
