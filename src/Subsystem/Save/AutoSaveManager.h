#pragma once

#include "Engine/Injection/Lifecycle.h"

namespace Fernhollow {

class AssetsManager;
class SaveManager;
class SaveSettings;

/// Saves at a steady interval of real time.
class AutoSaveManager final : public ITickable {
public:
    AutoSaveManager(SaveManager& saveManager, AssetsManager& assetsManager);

    void Tick() override;
    /// Saves now, and starts the interval again.
    void ForceAutosave();

private:
    SaveManager& _saveManager;
    const SaveSettings& _settings;
    float _nextAutosave = 0;
};

}  // namespace Fernhollow
