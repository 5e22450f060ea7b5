#pragma once

#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/UI/Bubbles/UIBubble.h"

namespace Fernhollow {

class UIBubbleGroup;

/// Makes bubbles from their templates, keeps them in groups, and destroys them after their closing animation.
class UIBubblesManager final : public virtual Object {
public:
    explicit UIBubblesManager(AssetsManager& assetsManager);

    void Init(UIHierarchy& hierarchy);

    /// Throws for a type without a template.
    UIBubble& CreateBubble(UIBubbleType type, UIAnchor3D& anchor, UIBubbleGroupType groupType);
    void DestroyBubble(UIBubble& bubble);
    const std::vector<Weak<UIBubble>>& Bubbles() const { return _bubbles; }

    /// Null for `Undefined`, and for a group that is neither there nor to be created.
    UIBubbleGroup* GetGroup(UIBubbleGroupType groupType, bool create);
    /// These two create no group.
    void ShowGroup(UIBubbleGroupType groupType, bool instant);
    void HideGroup(UIBubbleGroupType groupType, bool instant);

private:
    AssetsManager& _assetsManager;
    const UISettings& _settings;
    Weak<UIHierarchy> _hierarchy;
    std::vector<Weak<UIBubble>> _bubbles;
    OrderedMap<UIBubbleGroupType, Weak<UIBubbleGroup>> _groups;
};

}  // namespace Fernhollow
