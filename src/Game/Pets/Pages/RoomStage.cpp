#include "Game/Pets/Pages/RoomStage.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void RoomStage::Fit(Axis) {
    SceneObject& object = GetObject();
    if (!object.Parent() || width <= 0) return;
    // Stretched over the parent, the stage is resized with it and so learns when to fit again.
    object.SetAnchors(Vec2(0), Vec2(1));
    const Vec2 parent = object.Parent()->Size();
    const float scale = std::max(1.0f, parent.x / width);
    object.SetScale(scale);
    object.SetSize(parent / scale);
    for (const auto& kept : _keepSize) {
        if (kept) kept->SetScale(1 / scale);
    }
}

DESCRIBE(RoomStage) {
    type.Field("width", &RoomStage::width).Field("_keepSize", &RoomStage::_keepSize);
}

}  // namespace Fernhollow
