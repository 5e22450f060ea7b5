#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/Object/Asset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

struct CloudMapData {
    Vec2 Position{0};
    float Rotation = 0;
    int SpriteIndex = 0;
};

struct PetMapData {
    std::string Id;
    Vec2 Position{0};
    /// The clouds that cover the pet, by their places in the map's list.
    std::vector<int> CloudsForHide;
};

/// Where the pets are on their map, and the clouds over them.
class MapData final : public Asset {
public:
    std::vector<CloudMapData> Clouds;
    std::vector<PetMapData> Pets;
};

/// Marks a pet's place and its clouds while a map is being laid out.
class PetMapPoint final : public Component {
public:
    IDBinding PetID;
    std::vector<Weak<SceneObject>> cloudsForHide;
};

}  // namespace Fernhollow
