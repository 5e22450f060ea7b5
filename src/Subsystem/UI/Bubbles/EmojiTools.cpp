/*
 * Looks up a sprite's name in the emoji settings and wraps it in a rich text tag.
 */
#include "Subsystem/UI/Bubbles/EmojiTools.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

std::string EmojiTools::GetSpriteName(Sprite& sprite) {
    if (const std::string* name = EmojiSettings::Instance().SpriteToName.Find(sprite)) return *name;
    Log::Warning("Sprite " + sprite.AssetName + " has no emoji setup!");
    return {};
}

std::string EmojiTools::GetSpriteTag(Sprite& sprite) {
    const std::string name = GetSpriteName(sprite);
    // A sprite set up with an empty name also ends here with no tag, but without the warning.
    return name.empty() ? "" : "<sprite name=\"" + name + "\">";
}

DESCRIBE(EmojiSettings) {
    type.Field("SpriteToName", &EmojiSettings::SpriteToName);
}

}  // namespace Fernhollow
