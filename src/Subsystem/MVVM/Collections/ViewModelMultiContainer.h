#pragma once

#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Hands its value to the one view that is meant for the value's exact class. The others stay as they were.
class ViewModelMultiContainer final : public ViewModel {
public:
    struct TypedViews {
        ModelType type;
        Weak<ViewModel> view;
    };

    void Init() override;
    void SetModel(IModel* model) override;
    void UpdatedModel() override;
    void Dispose() override;
    bool OwnsSubtree() const override { return true; }

private:
    friend Description<ViewModelMultiContainer>;

    ViewModel* ViewOfValue() const;

    std::vector<TypedViews> _views;
    OrderedMap<const Type*, Weak<ViewModel>> _dictViews;
};

}  // namespace Fernhollow
