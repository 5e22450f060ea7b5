#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// The answers of an icon holder that has no picture to give.
namespace IconHolderCases::Unhandled {

inline bool NullSprite(Sprite*& sprite) {
    sprite = nullptr;
    return false;
}

inline bool UnsupportedTypeIcon(const Object&, Sprite*& sprite) {
    return NullSprite(sprite);
}

}  // namespace IconHolderCases::Unhandled

}  // namespace Fernhollow
