#pragma once

#include "Subsystem/DebugWindow/WindowDebug.h"

namespace Fernhollow {

/// Lists the objects of the loaded scenes as a tree, with the switched-off ones in grey.
class ScenesHierarchyTab final : public BaseDebugTab {
public:
    void Construct(WindowDebug& debugWindow) { _debugWindow = debugWindow; }

    std::string Name() const override { return "ScenesHierarchy"; }
    void DumpScenesHierarchy();
    void Clear();

private:
    friend Description<ScenesHierarchyTab>;

    void WhenStarted() override;
    void DumpSceneHierarchy(const SceneObject& scene);
    /// The object's line, then its children's; everything below a switched-off object is grey.
    void DumpTransformHierarchy(const SceneObject& node, bool isLast, bool parentActive, const std::string& indent);
    void CreateItem(const std::string& name, bool active, const std::string& indent);

    Weak<TextButton> _button;
    Weak<WindowDebug> _debugWindow;
};

}  // namespace Fernhollow
