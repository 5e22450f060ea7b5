#pragma once

#include <string>

#include "Architecture/Patterns/SingletonAsset.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow::Engine {
class Sprite;
}

namespace Fernhollow {

class EmojiSettings final : public SingletonAsset<EmojiSettings> {
public:
    OrderedMap<Ref<Sprite>, std::string> SpriteToName;
};

/// Puts sprites into rich text. A sprite that `EmojiSettings` lacks gives a warning and the empty text.
namespace EmojiTools {

std::string GetSpriteName(Sprite& sprite);
std::string GetSpriteTag(Sprite& sprite);

}  // namespace EmojiTools

}  // namespace Fernhollow
