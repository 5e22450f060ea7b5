/*
 * Merges several skins into one and puts it on the skeleton. SetSkin runs at the start, when a
 * model is set and on each OnSkinChanged, and starts from an empty skin each time, so nothing of
 * an item taken off remains. Without a model only the base skins are worn.
 */
#include "Core/Customizations/Skins/SkeletonSkinsView.h"

#include "Architecture/Logger/Log.h"
#include "Core/Customizations/Skins/ISkeletonSkinModel.h"
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void SkeletonSkinsView::SetModel(ISkeletonSkinModel* model) {
    // The old model is let go first, so setting the same model twice still leaves a single
    // subscription.
    ForgetModel();
    _model = model;
    if (!model) return Log::Error("model is not CustomizationModel, model: {0}", "");
    model->OnSkinChanged.Add(this, &SkeletonSkinsView::SetSkin);
    SetSkin();
}

void SkeletonSkinsView::SetSkin() {
    Skeleton& skeleton = SkeletonDisplay->GetSkeleton();
    Skin combined{"combined-skin", {}};
    for (const std::string& name : BaseSkins) {
        if (const Skin* skin = skeleton.Data().FindSkin(name)) combined.AddSkin(*skin);
    }
    if (_model) {
        for (const auto& [type, slot] : _model->Slots()) AddSkinsOf(*slot, combined);
    }
    skeleton.SetSkin(std::move(combined));
    // Comes after the new skin is in place, so that the slots take their setup attachments from
    // it.
    skeleton.SetSlotsToSetupPose();
}

void SkeletonSkinsView::ForgetModel() {
    if (_model) _model->OnSkinChanged.Remove(this, &SkeletonSkinsView::SetSkin);
    _model = nullptr;
}

void SkeletonSkinsView::AddSkinsOf(const IPetSlotModel& slot, Skin& combined) const {
    for (const std::string& name : slot.Skins()) {
        if (const Skin* skin = SkeletonDisplay->Data()->FindSkin(name)) {
            combined.AddSkin(*skin);
        } else if (name.find_first_not_of(" \t\r\n") != std::string::npos) {
            // A blank name, such as "" or " ", passes silently as no skin; any other unknown name
            // is logged with its item.
            Log::Error("Skin {0} not found, item: {1}", name, slot.Item() ? slot.Item()->ID : "");
        }
    }
}

DESCRIBE(SkeletonSkinsView) {
    type.Field("SkeletonDisplay", &SkeletonSkinsView::SkeletonDisplay)
        .Field("BaseSkins", &SkeletonSkinsView::BaseSkins);
}

}  // namespace Fernhollow
