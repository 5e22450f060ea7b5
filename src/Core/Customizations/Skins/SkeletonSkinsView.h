#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class SkeletonGraphic;
struct Skin;
}  // namespace Engine

class IPetSlotModel;
class ISkeletonSkinModel;

/// Dresses a pet's skeleton in its base skins and those of its slots.
class SkeletonSkinsView final : public Component {
public:
    Weak<SkeletonGraphic> SkeletonDisplay;
    std::vector<std::string> BaseSkins;

    void SetModel(ISkeletonSkinModel* model);
    void SetSkin();

private:
    void WhenStarted() override { SetSkin(); }
    void WhenDestroyed() override { ForgetModel(); }
    void ForgetModel();
    void AddSkinsOf(const IPetSlotModel& slot, Skin& combined) const;

    Ref<ISkeletonSkinModel> _model;
};

}  // namespace Fernhollow
