/*
 * Makes the fixture itself the source of icons, by binding it as both icon interfaces after the
 * base bindings.
 */
#include "tests/General/ResourcesUI/Support/PricesTest.h"

#include "Engine/Render/Sprite.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow {

void PricesTest::Install(DiContainer& container) {
    WithUI::Install(container);
    container.BindInstance(*this).As<IQuestIconHolder>().As<IGameResourceIconHolder>();
}

Sprite* PricesTest::GetIconByResourceType(GameResourceType type) const {
    // Every type but coins gets the crystal icon, so the result is never null.
    return &AssetLibrary::Current().Load<Sprite>(type == Coins ? "icons/coin" : "icons/crystal");
}

bool PricesTest::TryGetIconByResourceType(GameResourceType type, Sprite*& sprite) const {
    sprite = GetIconByResourceType(type);
    return true;
}

bool PricesTest::TryGetIconByQuestElement(const QuestElement* element, Sprite*& sprite) const {
    // A null element or one of another kind fails the cast, which leaves the sprite null and
    // returns false.
    const auto* resource = dynamic_cast<const ResourceQuestElement*>(element);
    sprite = nullptr;
    return resource && TryGetIconByResourceType(resource->type, sprite);
}

}  // namespace Fernhollow
