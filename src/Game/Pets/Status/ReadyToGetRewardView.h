#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Pet;

/// The present beside a pet that has a gift to give.
class ReadyToGetRewardView final : public Component {
public:
    void SetData(Pet* pet);
    void UpdateVisibility();

    Weak<Button> GetRewardBtn;
    Event<> OnGetRewardClicked;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<Pet> _pet;
};

}  // namespace Fernhollow
