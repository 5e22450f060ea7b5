/*
 * Prints the loaded scenes as an indented tree of text labels each time the tab's button is
 * clicked. A dump removes the labels of the one before, then walks every listed scene depth first,
 * handing down the indent and whether all the objects above are active. The result is a snapshot
 * and does not follow later changes in the scenes.
 */
#include "Subsystem/DebugWindow/Tabs/ScenesHierarchyTab.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow {

void ScenesHierarchyTab::DumpScenesHierarchy() {
    Clear();
    const Scenes& scenes = Scenes::Current();
    for (const auto& scene : scenes.Roots()) {
        // The survivors are held back here so that they come last and only once, and the debug
        // window's own scene is left out of the list.
        if (scene.Get() != &scenes.Survivors() && scene->Name != WindowDebug::SceneName) DumpSceneHierarchy(*scene);
    }
    DumpSceneHierarchy(scenes.Survivors());
}

void ScenesHierarchyTab::Clear() {
    for (const auto& child : GetObject().Children()) {
        // The button is a child of the same object as the labels, so it has to be spared.
        if (child.Get() != &_button->GetObject()) child->Destroy();
    }
}

void ScenesHierarchyTab::WhenStarted() {
    BaseDebugTab::WhenStarted();
    _button->Button->OnClick.Add(this, &ScenesHierarchyTab::DumpScenesHierarchy);
}

void ScenesHierarchyTab::DumpSceneHierarchy(const SceneObject& scene) {
    CreateItem("Scene: " + scene.Name, true, "");
    const auto& roots = scene.Children();
    for (const auto& root : roots) DumpTransformHierarchy(*root, root == roots.back(), root->ActiveSelf(), "");
}

void ScenesHierarchyTab::DumpTransformHierarchy(const SceneObject& node, bool isLast, bool parentActive,
                                                const std::string& indent) {
    const bool active = parentActive && node.ActiveSelf();
    CreateItem("|--" + node.Name, active, indent);
    // Below an object with later siblings the bar goes on, as in "|  |--Child"; below a last one
    // there are blanks instead, as in "   |--Child".
    const std::string inner = indent + (isLast ? "   " : "|  ");
    const auto& children = node.Children();
    for (const auto& child : children) DumpTransformHierarchy(*child, child == children.back(), active, inner);
}

void ScenesHierarchyTab::CreateItem(const std::string& name, bool active, const std::string& indent) {
    Label& label = _debugWindow->CreateLabel(GetObject());
    label.SetText(indent + name);
    label.SetColor(active ? Color{0, 0, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1});
}

DESCRIBE(ScenesHierarchyTab) {
    type.Field("_button", &ScenesHierarchyTab::_button);
}

}  // namespace Fernhollow
