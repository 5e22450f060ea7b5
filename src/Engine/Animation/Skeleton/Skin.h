#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/PoseKeys.h"
#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Color.h"

namespace Fernhollow::Engine {

class Sprite;

/// A picture that a slot can show, placed on the slot's bone by the sprite's pivot.
struct Attachment {
    std::string slot;
    Ref<Sprite> sprite;
    /// Tells apart the pictures of one slot, such as open and shut eyes. Empty stands for the slot's own name.
    std::string name;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    Color color;

    const std::string& Name() const { return name.empty() ? slot : name; }
    Affine ToBone() const { return Pose{position, rotation, scale}.ToParent(); }
};

/// A set of attachments: a coat, a hat, or several skins combined. It is a plain value.
struct Skin {
    std::string name;
    std::vector<Attachment> attachments;

    const Attachment* FindAttachment(std::string_view slot, std::string_view attachmentName) const;
    /// Replaces the one with the same slot and name.
    void SetAttachment(Attachment attachment);
    /// The other's attachments win.
    void AddSkin(const Skin& other);
};

}  // namespace Fernhollow::Engine
