#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Render/RenderModifier.h"

namespace Fernhollow::Engine {

class Graphic;

/// Every enabled graphic of the loaded scenes, from back to front, with what it inherits from its ancestors.
class DrawList {
public:
    struct Entry {
        Graphic* graphic;
        RenderState state;
        int placeInTree;
    };

    /// Walks the scenes again if anything has changed. The entries are good until something does.
    const std::vector<Entry>& Current();

private:
    enum class Role { None, Modifier, Graphic };

    void Visit(const SceneObject& object, RenderState state);
    Role RoleOf(const Component& component);

    std::vector<Entry> _entries;
    std::vector<Graphic*> _graphicsOfObject;
    /// Asking a component its class anew each frame would cost more than all the rest of the walk.
    std::unordered_map<const std::type_info*, Role> _roles;
    std::optional<uint64_t> _revision;
    Vec2Int _screenSize;
};

}  // namespace Fernhollow::Engine
