#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/IDisposable.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

class AssetsManager;
class EntityInstance;
class ItemsManager;
class SaveManager;
class UIManager;

struct RateUsWindowType : UIWindowType {
    static inline const MultiEnum RateUsWindow{ENUM_NAME, "RateUsWindow"};
};

class RateUsSettings final : public ModuleSettings {
public:
    std::vector<IDBinding> TriggerMergeItem;
};

class RateUsSave final : public SaveObject {
public:
    bool DontShow = false;
    /// The items for which the player has been asked already.
    std::vector<std::string> ShowingTriggers;
};

/// Asks for a rating the first time that each of a few proud items is merged, until the player rates or declines.
class RateUsManager final : public ISaveEntity, public ILoader, public IDisposable {
public:
    RateUsManager(SaveManager& saveManager, UIManager& uiManager, ItemsManager& itemsManager,
                  AssetsManager& assetsManager);

    /// More than three stars lead on to the store's own review. Any rating ends the asking.
    void Rate(int star);
    void DontShowAgain();

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void HandleItemMerged(EntityInstance& item, const std::string& source);
    Task<> Review();

    SaveManager& _saveManager;
    UIManager& _uiManager;
    ItemsManager& _itemsManager;
    std::vector<std::string> _triggers;
    Ref<RateUsSave> _rateUsSave;
};

}  // namespace Fernhollow
