#pragma once

#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

/// The player's volumes, from 0 to 1.
class SoundSave final : public SaveObject {
public:
    float volumeMaster = 1;
    float volumeMusic = 1;
    float volumeAmbient = 1;
    float volumeSFX = 1;
};

}  // namespace Fernhollow
