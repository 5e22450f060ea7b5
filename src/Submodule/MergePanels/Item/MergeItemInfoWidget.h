#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow {

class EntityInstance;
class MergeItemActionModel;
class MergeItemInfoModel;
class MergeItemUIInfoManager;
class ViewModelContainer;

/// Shows, through bound views, the description and the action that `MergeItemUIInfoManager` chooses for an item.
class MergeItemInfoWidget final : public Component, public IExternalMVVMWidget {
public:
    void Construct(MergeItemUIInfoManager& infoManager);

    /// Anything but a new board item is ignored.
    void SetModel(const Value& value) override;

private:
    friend Description<MergeItemInfoWidget>;

    void WhenWoken() override;
    void HandleChanged();
    void RefreshInfo();
    void RefreshAction();

    Weak<MergeItemUIInfoManager> _infoManager;
    Weak<ViewModelContainer> _infoContainer;
    Weak<ViewModelContainer> _actionContainer;

    Ref<EntityInstance> _item;
    Weak<MergeItemInfoModel> _info;
    Weak<MergeItemActionModel> _action;
};

}  // namespace Fernhollow
