/*
 * Searches the text of the content for the key of each sprite and sound, to find media that
 * nothing names.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Object/Lists.h"
#include "Engine/Render/Sprite.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using Usage = EngineTest;

/// The window's icon, and what is drawn beside a game that does not fill the window.
constexpr std::string_view NamedInCode[] = {"backgrounds/app_icon", "backgrounds/backdrop"};

bool IsMedia(const AssetLocation& location) {
    return location.ResourceType == &TypeOf<Sprite>() || location.ResourceType == &TypeOf<AudioClip>();
}

TEST_F(Usage, EverySpriteAndSoundOfTheGameIsNamedByItsOrTheSandboxsContent) {
    MountGameContent();
    // Taken before the sandbox is mounted, so only the game's own media have to be named, while
    // the data gathered below may name them from the sandbox too.
    const auto locations = AssetLibrary::Current().Locations();
    MountSandboxContent();
    std::string data;
    for (const AssetLocation* location : AssetLibrary::Current().Locations()) {
        if (!IsMedia(*location)) data += location->Json;
    }

    for (const AssetLocation* location : locations) {
        const std::string& key = location->Key;
        if (!IsMedia(*location) || Contains(NamedInCode, key)) continue;
        // A key counts when quoted whole or closing a tag, as in <sprite=coin>. The delimiters
        // keep "coin" from being found inside "coins".
        const bool isNamed =
            data.find('"' + key + '"') != std::string::npos || data.find('=' + key + '>') != std::string::npos;
        EXPECT_TRUE(isNamed) << location->Source << " is not used";
    }
}

}  // namespace
}  // namespace Fernhollow
