#pragma once

#include <vector>

#include "Engine/Widgets/Layout/LayoutComponent.h"

namespace Fernhollow {

/// Holds a room and the pet in it, drawn for a phone's width, and scales them up on a wider screen, so that the room
/// fills a tablet's window as a backdrop does, and the pet keeps its place on the rug. It stays stretched over its
/// parent, and a narrower or taller screen leaves it at its own size.
class RoomStage final : public LayoutComponent {
public:
    void Fit(Axis axis) override;

    /// The width that the room is drawn for.
    float width = 1080;

private:
    friend Description<RoomStage>;

    /// Moved with the room but kept at their own size: the pet, whose touch would otherwise reach under the panels
    /// beside it.
    std::vector<Weak<SceneObject>> _keepSize;
};

}  // namespace Fernhollow
