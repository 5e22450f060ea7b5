/*
 * Creates bubbles under a parent chosen by their group and tracks them until they are destroyed.
 * Groups are made on demand, by the first bubble that needs one, and are then reused. Init must
 * supply the hierarchy before a bubble is created, since its layer is the parent of the groups and
 * of bubbles without one.
 */
#include "Subsystem/UI/Bubbles/UIBubblesManager.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/UI/Bubbles/UIBubbleGroup.h"
#include "Subsystem/UI/RectUtils.h"
#include "Subsystem/UI/UIHierarchy.h"
#include "Subsystem/UI/UISettings.h"

namespace Fernhollow {

UIBubblesManager::UIBubblesManager(AssetsManager& assetsManager)
    : _assetsManager(assetsManager), _settings(assetsManager.RequireModuleSettings<UISettings>()) {}

void UIBubblesManager::Init(UIHierarchy& hierarchy) {
    _hierarchy = hierarchy;
}

UIBubble& UIBubblesManager::CreateBubble(UIBubbleType type, UIAnchor3D& anchor, UIBubbleGroupType groupType) {
    // Looked up first, so that a type without a template throws before a group is made for it.
    const ReferencedAsset<UIBubble>& original = _settings.bubbles.At(type);
    const UIBubbleGroup* group = GetGroup(groupType, true);
    SceneObject& parent = group ? group->GetObject() : *_hierarchy->bubblesLayer;

    const Weak<UIBubble> bubble = _assetsManager.InstantiateAsync(original, &parent).WaitForCompletion();
    // Both fields go in before Init, which positions the bubble straight away and depends on them.
    bubble->hierarchy = _hierarchy;
    bubble->groupType = groupType;
    bubble->Init(anchor);
    _bubbles.push_back(bubble);
    return *bubble;
}

void UIBubblesManager::DestroyBubble(UIBubble& bubble) {
    // The callback belongs to the bubble, whose scene goes before this service does.
    bubble.PlayDestroyAnimation([this, &bubble] {
        // Until the outro ends, the bubble stays in the list and keeps following its anchor.
        bubble.Dispose();
        RemoveFirst(_bubbles, &bubble);
        bubble.GetObject().Destroy();
    });
}

UIBubbleGroup* UIBubblesManager::GetGroup(UIBubbleGroupType groupType, bool create) {
    if (UIBubbleGroup* group = _groups.ValueOr(groupType)) return group;
    if (groupType == UIBubbleGroupType::Undefined || !create) return nullptr;

    UIBubbleGroup& group = Instantiate(*_settings.bubbleGroupTemplate, _hierarchy->bubblesLayer);
    _groups[groupType] = group;
    RectUtils::FitInParent(group.GetObject());
    group.GetObject().Name += ": " + NameOf(groupType);
    return &group;
}

void UIBubblesManager::ShowGroup(UIBubbleGroupType groupType, bool instant) {
    if (UIBubbleGroup* group = GetGroup(groupType, false)) group->Show(instant);
}

void UIBubblesManager::HideGroup(UIBubbleGroupType groupType, bool instant) {
    // A hide is not remembered: called before the group exists, it has no effect on the group made
    // later.
    if (UIBubbleGroup* group = GetGroup(groupType, false)) group->Hide(instant);
}

DESCRIBE(UIBubblesManager) {}

}  // namespace Fernhollow
