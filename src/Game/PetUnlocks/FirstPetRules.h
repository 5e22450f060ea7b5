#pragma once

#include "Game/Unlocks/ButtonLockRule.h"

namespace Fernhollow {

class PetsCustomizationsManager;
class PetsManager;

/// Unlocks the customization screen with the first collected pet.
class CustomizationWindowMechanic : public ButtonLockRule {
public:
    void Construct(PetsCustomizationsManager& petsCustomizationsManager);

    std::string Id() const override { return "CustomizationWindow"; }

protected:
    bool IsReached() const override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
};

/// Unlocks the pets screen likewise, and also for a pet that is not in the collection.
class PetsWindowMechanic final : public CustomizationWindowMechanic {
public:
    void Construct(PetsManager& petsManager);

    std::string Id() const override { return "PetWindow"; }

private:
    bool IsReached() const override;
    void Subscribe() override;
    void Unsubscribe() override;

    Weak<PetsManager> _petsManager;
};

}  // namespace Fernhollow
