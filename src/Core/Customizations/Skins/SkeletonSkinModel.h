/*
 * Declares a skin model tied to one pet ID and to a manager that it holds by reference, so the
 * manager must outlive it.
 */
#pragma once

#include <optional>

#include "Core/Customizations/Skins/ISkeletonSkinModel.h"
#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

class PetsCustomizationsManager;

/// Follows what one pet has equipped. A pet that has not been collected has no slots.
class SkeletonSkinModel final : public ISkeletonSkinModel, public virtual IDisposable {
public:
    SkeletonSkinModel(std::string petID, PetsCustomizationsManager& manager);

    // The reference lasts as long as the model, but ReadEquipped replaces the contents, so read it
    // again after OnSkinChanged instead of keeping a slot from it.
    const PetSlots& Slots() const override { return _slots; }
    void SetSlotItem(const MultiEnum& slotID, CustomizationItem* item, bool fitting) override;
    void Dispose() override;

private:
    void ReadEquipped();
    void HandleEquipped(const std::string& petID, const MultiEnum& slotID, CustomizationItem& item,
                        const std::optional<std::string>&, bool);
    void HandleUnequipped(const std::string& petID, const MultiEnum& slotID);
    void HandleAutoEquipped(const std::string& petID);

    std::string _petID;
    PetsCustomizationsManager& _manager;
    PetSlots _slots;
};

}  // namespace Fernhollow
