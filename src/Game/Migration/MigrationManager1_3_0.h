#pragma once

#include "Engine/Injection/Factory.h"

namespace Fernhollow {

class AssetsManager;
class SaveManager;

/// Starts a player who comes from another version afresh, and gives back the crystals bought with real money. It has
/// a save store of its own, and must run before any service reads its record.
///
/// The purchase history never leaves the disk and the version is written last, so an interrupted migration runs again.
class MigrationManager1_3_0 final : public virtual Object {
public:
    MigrationManager1_3_0(AssetsManager& assetsManager, Factory<SaveManager>& saveManagerFactory)
        : _assetsManager(assetsManager), _saveManagerFactory(saveManagerFactory) {}

    void Migrate();
    /// Deletes everything, the history too. Only after `Migrate`.
    void Wipe();

private:
    void DeleteAllButHistory() const;
    void GiveCrystal();
    int CrystalsOf(const std::string& productId) const;

    AssetsManager& _assetsManager;
    Factory<SaveManager>& _saveManagerFactory;
    Ref<SaveManager> _saveManager;
};

}  // namespace Fernhollow
