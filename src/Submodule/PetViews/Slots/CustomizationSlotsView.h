#pragma once

#include <vector>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

class CustomizationSlotView;
class ICustomizationSlotsModel;

/// The slot buttons of a pet or room. They show only in the editor, and only for slots that there is something for.
class CustomizationSlotsView final : public Component {
public:
    void SetModel(ICustomizationSlotsModel* model);
    void InitBadges(const std::string& handlerID);
    const std::vector<Weak<CustomizationSlotView>>& Views() const { return _slotViews; }

private:
    friend Description<CustomizationSlotsView>;

    void WhenEnabled() override { SetModel(_model); }
    void WhenDisabled() override { Unsubscribe(); }

    void Subscribe();
    void Unsubscribe();
    void SetActiveButtons(bool active);
    void HandleOnClick(const MultiEnum& slotType);

    std::vector<Weak<CustomizationSlotView>> _slotViews;
    Ref<ICustomizationSlotsModel> _model;
};

}  // namespace Fernhollow
