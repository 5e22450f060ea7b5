#pragma once

#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Shows a list of models of mixed classes, each in the template of its exact class. Every refresh takes its cells
/// afresh, and they are not injected.
class ViewModelMultiCollection final : public ViewModel {
public:
    struct TypedTemplate {
        ModelType type;
        Ref<ViewModel> itemTemplate;
    };

    std::vector<TypedTemplate> itemTemplates;
    /// The parent of the cells; the view's own object when left out.
    Weak<SceneObject> container;

    void Init() override;
    void Refresh() override;
    bool OwnsSubtree() const override { return true; }

    /// Throws for a class without a template.
    IObjectsPool<ViewModel>& GetPool(const Type& type) const;

private:
    void FreeViews();
    void AddView(IModel& model);

    OrderedMap<const Type*, Ref<IObjectsPool<ViewModel>>> _pools;
    std::vector<std::pair<const Type*, Weak<ViewModel>>> _views;
};

}  // namespace Fernhollow
