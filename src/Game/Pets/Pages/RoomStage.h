#pragma once

#include "Engine/Widgets/Layout/LayoutComponent.h"

namespace Fernhollow {

/// Holds a room and the pet in it, drawn for a phone's width, and scales them up together on a wider screen, so that
/// the room fills a tablet's window as a backdrop does, and the pet keeps its place on the rug. It stays stretched
/// over its parent, and a narrower or taller screen leaves it at its own size.
class RoomStage final : public LayoutComponent {
public:
    void Fit(Axis axis) override;

    /// The width that the room is drawn for.
    float width = 1080;

private:
    friend Description<RoomStage>;
};

}  // namespace Fernhollow
