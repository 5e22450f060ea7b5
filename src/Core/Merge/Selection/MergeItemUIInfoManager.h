#pragma once

#include <vector>

#include "Core/Merge/Selection/MergeItemActionModel.h"
#include "Core/Merge/Selection/MergeItemInfoModel.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Reflection/Type.h"

namespace Fernhollow {

namespace Engine {
class DiContainer;
}

/// Chooses how the selected item is described and what is offered for it: of the registered models, the one of the
/// highest priority that applies. There is one object of each model, so it speaks of the item last asked about.
class MergeItemUIInfoManager final : public virtual IDisposable {
public:
    explicit MergeItemUIInfoManager(DiContainer& container) : _container(container) {}

    /// Among equal priorities the earlier wins. A class is registered once; a second time is an error.
    template <class T>
    void RegisterInfo(int priority) {
        Register(*New<T>(), priority);
    }
    template <class T>
    void RegisterAction(int priority) {
        Register(*New<T>(), priority);
    }

    MergeItemInfoModel* GetInfo(EntityInstance& item);
    MergeItemActionModel* GetAction(EntityInstance& item);

    void Dispose() override;

    /// One of the models has changed.
    Event<> OnChanged;

private:
    void Register(MergeItemInfoModel& info, int priority);
    void Register(MergeItemActionModel& action, int priority);
    template <class Model>
    void Add(std::vector<Ref<Model>>& models, Model& model, int priority);

    DiContainer& _container;
    std::vector<Ref<MergeItemInfoModel>> _infos;
    std::vector<Ref<MergeItemActionModel>> _actions;
};

}  // namespace Fernhollow
