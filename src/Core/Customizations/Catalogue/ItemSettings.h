#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// Something that a pet can wear or a room can show, as it is designed.
class ItemSettings : public IIDKeeper {
public:
    Ref<Sprite> Icon;
    /// For the designers' own use: random rewards weigh all items alike.
    int Weight = 0;
    int Prestige = 0;
};

/// Names a skin of a pet's skeleton.
struct PetSkinBinding {
    std::string Skin;

    operator const std::string&() const { return Skin; }
    const std::string& ToString() const { return Skin; }
};

class PetItemSettings final : public ItemSettings {
public:
    std::vector<std::string> Skins() const { return {_skins.begin(), _skins.end()}; }

private:
    friend Description<PetItemSettings>;

    std::vector<PetSkinBinding> _skins;
};

class RoomItemSettings final : public ItemSettings {
public:
    ReferencedAsset<SceneObject> ViewTemplateRef;
};

/// An item of the catalogue, with the type of the slot that lists it.
template <class Item>
struct CatalogueEntry {
    MultiEnum Type;
    Ref<Item> Settings;
};

using PetItem = CatalogueEntry<PetItemSettings>;
using RoomItem = CatalogueEntry<RoomItemSettings>;

}  // namespace Fernhollow
