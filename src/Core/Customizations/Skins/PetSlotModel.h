#pragma once

#include "Core/Customizations/Catalogue/SlotCustomizationSettings.h"

namespace Fernhollow {

/// What one slot of a pet shows.
class IPetSlotModel : public virtual Object {
public:
    /// What is worn or being tried on, or null.
    virtual PetItemSettings* Item() const = 0;
    virtual const std::vector<std::string>& Skins() const = 0;
    virtual void SetItem(PetItemSettings* item) = 0;
};

/// Shows the item's skins, or without one the slot's own.
class PetSlotModel final : public IPetSlotModel {
public:
    explicit PetSlotModel(PetSlotCustomizationSettings& settings) : _settings(settings) {}

    PetItemSettings* Item() const override { return _item; }
    const std::vector<std::string>& Skins() const override { return _skins; }

    void SetItem(PetItemSettings* item) override {
        _item = item;
        _skins = item ? item->Skins() : _settings->EmptySlotSkins();
    }

private:
    Ref<PetSlotCustomizationSettings> _settings;
    Ref<PetItemSettings> _item;
    std::vector<std::string> _skins;
};

}  // namespace Fernhollow
