#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

class AssetsManager;
class QuestIconHolder;

/// Lets rewards of clothes and furnishings show their pictures.
class CustomizationIcons final : public virtual Object {
public:
    CustomizationIcons(QuestIconHolder& icons, AssetsManager& assetsManager);
};

}  // namespace Fernhollow
